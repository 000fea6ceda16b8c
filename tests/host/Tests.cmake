target_link_libraries(tests-host PRIVATE host ${Platform_LINK_LIBRARIES})
# The headers alone: the definitions that come with them would spoil the shared precompiled header.
target_include_directories(tests-host SYSTEM PRIVATE ${Platform_INCLUDE_DIRS})
target_compile_definitions(tests-host PRIVATE FENBROOK_PROGRAM="$<TARGET_FILE:fenbrook>")
add_dependencies(tests-host fenbrook assets)
