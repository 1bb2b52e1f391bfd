# The programs as a user gets them: their command-line answers, and the Debian
# package unpacked into a throwaway root.
verbaloom_add_test(test_command_line SOURCES package/TestCommandLine.cpp)
target_compile_definitions(test_command_line PRIVATE
    VERBALOOM_PROGRAM="$<TARGET_FILE:verbaloom>"
    VERBALOOM_CLI="$<TARGET_FILE:verbaloom-cli>"
    VERBALOOM_BRAND="$<TARGET_FILE:verbaloom-brand>"
    VERBALOOM_VERSION="${PROJECT_VERSION}")
add_dependencies(test_command_line verbaloom verbaloom-cli verbaloom-brand)

find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(LINTIAN lintian REQUIRED)
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
add_test(NAME package_build
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/build-package.sh
                 ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${package_dir})
add_test(NAME test_package
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/check-package.sh ${package_dir}
                 ${PROJECT_VERSION})
# Neither errors nor warnings.
add_test(NAME test_package_lintian
         COMMAND sh -c "exec \"$1\" --fail-on error,warning \"$2\"/*.deb" lintian ${LINTIAN}
                 ${package_dir})
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP verbaloom_package TIMEOUT 300)
set_tests_properties(test_package test_package_lintian PROPERTIES
                     FIXTURES_REQUIRED verbaloom_package ENVIRONMENT LANG=C.UTF-8 TIMEOUT 300)
