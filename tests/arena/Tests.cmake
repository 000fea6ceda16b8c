add_dependencies(tests-arena assets)
