add_dependencies(tests-modes assets)
