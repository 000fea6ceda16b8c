add_dependencies(tests-skills assets)
