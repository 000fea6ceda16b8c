target_link_libraries(tests-host PRIVATE host)
target_compile_definitions(tests-host PRIVATE FENBROOK_PROGRAM="$<TARGET_FILE:fenbrook>")
add_dependencies(tests-host fenbrook assets)
