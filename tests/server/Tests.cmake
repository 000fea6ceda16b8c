target_compile_definitions(tests-server PRIVATE SERVER_PROGRAM="$<TARGET_FILE:fenbrook-server>")
add_dependencies(tests-server fenbrook-server assets)
target_compile_definitions(tests-server PRIVATE BUILT_ASSETS="${CMAKE_BINARY_DIR}/assets")
