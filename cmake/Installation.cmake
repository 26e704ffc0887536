# What `cmake --install` puts beside the program (ui/ installs the program itself): the
# desktop entry, the scalable icon and the AppStream metainfo, all named by the same id.
set(VERANTIS_ID de.verantis.verantis)

# The metainfo's screenshots are docs/bilder/ of the sources. AppStream takes only web
# addresses there; with no host of its own the project leaves the host empty, and whoever
# publishes the pictures sets the real base here.
set(VERANTIS_BILDER_BASIS "https:///docs/bilder" CACHE STRING
    "Web address of the folder that holds docs/bilder/*.png, for the AppStream metainfo")

configure_file(${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.metainfo.xml @ONLY)

install(FILES ${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${VERANTIS_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/data/${VERANTIS_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
