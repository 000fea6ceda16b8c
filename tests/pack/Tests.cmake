add_test(NAME Assets.HoldAllThatIsNamed COMMAND fenbrook-pack check ${CMAKE_BINARY_DIR}/assets
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME ContentBuild COMMAND ${FENBROOK_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/content_build_test.py)
set_tests_properties(ContentBuild PROPERTIES ENVIRONMENT FENBROOK_PACK=$<TARGET_FILE:fenbrook-pack>)
