include(GNUInstallDirs)
install(TARGETS fendrake)
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/fendrake)

# The game looks for its assets relative to its own program, so an installed tree can be moved as a whole.
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/fendrake/assets)
set_source_files_properties(src/host/command_line.cpp PROPERTIES COMPILE_DEFINITIONS
    "FENDRAKE_INSTALLED_ASSETS=\"${installed_assets}\";FENDRAKE_VERSION=\"${PROJECT_VERSION}\"")

# What a desktop needs to list the game. The PNGs are drawn from the SVG by tools/draw_icons.sh.
set(application_id org.fendrake.Fendrake)
install(FILES dist/${application_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${application_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY dist/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# `cpack` in the build folder makes a Debian package of the same tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fendrake)
set(CPACK_PACKAGE_CONTACT "The Fendrake developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Found at run time, not linked: the fonts, and the drivers behind OpenGL ES.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-wqy-microhei, libegl-mesa0, libgl1-mesa-dri")
include(CPack)
