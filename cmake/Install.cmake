# `cmake --install` lays the game out as a desktop program: bin/zarn, its content under share/zarn (the assets
# without the art's and sounds' sources, and the art the build baked), a desktop entry and the icon.
include(GNUInstallDirs)
install(TARGETS zarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zarn/assets
    PATTERN CMakeLists.txt EXCLUDE
    PATTERN art EXCLUDE
    PATTERN Sources EXCLUDE)
install(DIRECTORY ${ZARN_BAKED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zarn/baked)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/zarn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/zarn.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
