find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 libcurl)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET tinyxml2 RapidJSON libcjson minizip zlib)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

# The bridge to Java is built only where a JDK is installed. CMake knows few of the places where one may lie,
# so it is shown the one that the Java compiler belongs to.
find_program(JAVAC javac)
if(JAVAC AND NOT JAVA_HOME)
    file(REAL_PATH ${JAVAC} javac_file)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac_file}/../..)
endif()
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
if(JNI_FOUND)
    set(JNI_HEADER_FOLDERS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
endif()
