# The Debian package: `cpack` in the build folder makes verantis_<version>_<arch>.deb from
# what `cmake --install` installs, under /usr; the version is the project's. dpkg-shlibdeps
# (package dpkg-dev) computes the library dependencies; the fonts are loaded by name at run
# time, so that one is named here. Qt's plugins (xcb among them) come with libqt6gui6;
# tools/geladen_pruefen.sh checks everything the running program maps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verantis)
set(CPACK_PACKAGE_VENDOR Verantis)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "maths tool for learners: equations, plots, linear systems, areas")
set(CPACK_PACKAGE_DESCRIPTION
    "Verantis solves an equation in x numerically and lists its solutions, plots up to six\n\
formulas, solves systems of 2 to 10 linear equations and computes the areas between\n\
graphs and the slope at a point. German user interface.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Verantis-Entwickler")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
