target_link_libraries(tests-app PRIVATE PkgConfig::Server)
add_dependencies(tests-app assets)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Launches.cpp PROPERTIES
                            COMPILE_DEFINITIONS "ASSETS_FOLDER=\"${CMAKE_BINARY_DIR}/assets\"")
