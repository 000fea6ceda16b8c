add_dependencies(tests-worldboss assets)
