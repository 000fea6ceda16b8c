add_dependencies(tests-content assets)
target_compile_definitions(tests-content PRIVATE FENBROOK_ASSETS="${CMAKE_BINARY_DIR}/assets"
                                                   FENBROOK_TEXTS="${CMAKE_SOURCE_DIR}/content/texts")
