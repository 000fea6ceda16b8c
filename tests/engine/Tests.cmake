target_link_libraries(tests-engine PRIVATE PkgConfig::Server)
