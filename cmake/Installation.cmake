# What `cmake --install` puts beside the program (ui/ installs the program itself): the
# desktop entry, the scalable icon and the AppStream metainfo, all named by the same id, and
# the copyright file where Debian looks for it.
set(VERANTIS_ID de.verantis.verantis)

# The metainfo lists the screenshots (docs/bilder/ of the sources) only once they have a public
# web address; AppStream takes nothing else there. Whoever publishes them sets it here.
set(VERANTIS_BILDER_BASIS "" CACHE STRING
    "Web address of the folder that holds docs/bilder/*.png, for the AppStream metainfo")
# Build folders configured before kept the earlier placeholder, which had no host.
if(VERANTIS_BILDER_BASIS STREQUAL "https:///docs/bilder")
    set_property(CACHE VERANTIS_BILDER_BASIS PROPERTY VALUE "")
endif()
set(VERANTIS_BILDSCHIRMFOTOS "")
if(VERANTIS_BILDER_BASIS)
    if(NOT VERANTIS_BILDER_BASIS MATCHES "^https://[^/]+(/.*)?[^/]$")
        message(FATAL_ERROR
            "VERANTIS_BILDER_BASIS needs https://, a host and no trailing slash, e.g. "
            "https://example.org/verantis/bilder (is '${VERANTIS_BILDER_BASIS}')")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.bilder.xml.in
                   ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.bilder.xml @ONLY)
    file(READ ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.bilder.xml VERANTIS_BILDSCHIRMFOTOS)
endif()

configure_file(${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.metainfo.xml @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Under the package's name, not the project's: /usr/share/doc/verantis/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/verantis)
