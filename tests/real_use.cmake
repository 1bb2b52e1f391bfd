# The built program used through its window, on a virtual X server of its own:
# mouse and keyboard through xdotool, the clipboard read back with xclip.
find_package(X11 REQUIRED)
find_program(XVFB Xvfb REQUIRED)
add_executable(test_real_use
    real_use/TestRealUse.cpp
    real_use/XScreenReader.cpp real_use/XScreenReader.h
    window/XDisplayProbe.cpp window/XDisplayProbe.h)
target_include_directories(test_real_use PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/window)
target_link_libraries(test_real_use PRIVATE Qt6::Test Qt6::Gui X11::X11 verbaloom_controls
                      verbaloom_options)
target_compile_definitions(test_real_use PRIVATE
    VERBALOOM_PROGRAM="$<TARGET_FILE:verbaloom>"
    VERBALOOM_CLI="$<TARGET_FILE:verbaloom-cli>")
add_dependencies(test_real_use verbaloom verbaloom-cli)
add_test(NAME test_real_use
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-under-xvfb 1280x1024x24
                 $<TARGET_FILE:test_real_use>)
set_tests_properties(test_real_use PROPERTIES ENVIRONMENT "LANG=C.UTF-8;QT_QPA_PLATFORM=xcb"
                                              TIMEOUT 300)
