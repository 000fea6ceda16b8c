# A Java VM can load only the shared library, and its own use of signals and memory is more than the sanitizers bear.
if(NOT JNI_JVM_FOUND OR NOT JAVAC OR NOT BUILD_SHARED_LIBS OR "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_DEBUG}" MATCHES "-fsanitize")
    return()
endif()

file(GLOB java_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/java/*.java)
set(classes ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
add_custom_command(OUTPUT ${classes}/com/fenbrook/td/GameActivity.class
                   COMMAND ${JAVAC} -d ${classes} ${java_sources}
                   DEPENDS ${java_sources}
                   COMMENT "Compiling the Java side of the bridge tests")
target_sources(tests-jni PRIVATE ${classes}/com/fenbrook/td/GameActivity.class)
target_link_libraries(tests-jni PRIVATE JNI::JVM)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/JavaVmTest.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                            COMPILE_DEFINITIONS "JAVA_CLASSES=\"${classes}\";GAME_LIBRARY=\"$<TARGET_FILE:game>\"")
