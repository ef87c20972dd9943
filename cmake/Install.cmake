# The programs find their data at ../share/penvarro, so an installation runs from any prefix.

set(baked ${CMAKE_BINARY_DIR}/share/penvarro)
install(TARGETS penvarro penvarro-server DESTINATION bin)
install(DIRECTORY ${baked} DESTINATION share)
install(FILES ${baked}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME penvarro.png)

# The entry names the program by its full path, which is only known when installing.
install(CODE "get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
              configure_file(\"${CMAKE_CURRENT_LIST_DIR}/penvarro.desktop.in\" \"${CMAKE_BINARY_DIR}/penvarro.desktop\")")
install(FILES ${CMAKE_BINARY_DIR}/penvarro.desktop DESTINATION share/applications)
