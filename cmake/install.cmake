include(GNUInstallDirs)
install(TARGETS fendrake)
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/fendrake)

# The game looks for its assets relative to its own program, so an installed tree can be moved as a whole.
file(RELATIVE_PATH installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/fendrake/assets)
set_source_files_properties(src/host/command_line.cpp PROPERTIES COMPILE_DEFINITIONS
    "FENDRAKE_INSTALLED_ASSETS=\"${installed_assets}\";FENDRAKE_VERSION=\"${PROJECT_VERSION}\"")
