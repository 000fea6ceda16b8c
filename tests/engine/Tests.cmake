target_link_libraries(tests-engine PRIVATE PkgConfig::Server ${Platform_LINK_LIBRARIES})
# The headers alone: the definitions that come with them would spoil the shared precompiled header.
target_include_directories(tests-engine SYSTEM PRIVATE ${Platform_INCLUDE_DIRS})
