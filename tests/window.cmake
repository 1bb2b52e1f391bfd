# The main window, its check-list column and the program under a real X server.
add_library(verbaloom_scripted_boxes STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/window/ScriptedModalBoxes.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/window/ScriptedModalBoxes.h)
target_include_directories(verbaloom_scripted_boxes PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/window)
target_link_libraries(verbaloom_scripted_boxes PUBLIC verbaloom_window Qt6::Test
                      PRIVATE verbaloom_options)

verbaloom_add_test(test_window GUI
    SOURCES window/TestMainWindow.cpp
    LIBS verbaloom_window verbaloom_scripted_boxes)
# A desktop large enough for the designed bounds; the offscreen platform's own
# screen, 800 x 600, is too small for them.
set(verbaloom_screens "${CMAKE_CURRENT_SOURCE_DIR}/window/screens.json")
set_tests_properties(test_window PROPERTIES ENVIRONMENT
    "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${verbaloom_screens}")
add_test(NAME test_window_small_screen
         COMMAND test_window smallScreen_windowOpensMovedAndShrunkOntoIt)
set_tests_properties(test_window_small_screen PROPERTIES ENVIRONMENT
                     "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
add_test(NAME test_window_2x COMMAND test_window highDensityScreen_windowDrawsThe2xPictures)
set_tests_properties(test_window_2x PROPERTIES ENVIRONMENT
    "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${verbaloom_screens};QT_SCALE_FACTOR=2"
                                                TIMEOUT 120)
verbaloom_add_test(test_color_check_list GUI
    SOURCES window/TestColorCheckListBox.cpp
    LIBS verbaloom_controls)

# The built program on a virtual X server of its own.
find_package(X11 REQUIRED)
find_program(XVFB Xvfb REQUIRED)
add_executable(test_window_x11 window/TestProgramUnderX.cpp window/XDisplayProbe.cpp
                               window/XDisplayProbe.h)
target_link_libraries(test_window_x11 PRIVATE Qt6::Test X11::X11 verbaloom_options)
target_compile_definitions(test_window_x11 PRIVATE VERBALOOM_PROGRAM="$<TARGET_FILE:verbaloom>")
add_dependencies(test_window_x11 verbaloom)
add_test(NAME test_window_x11
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-under-xvfb 1280x1024x24
                 $<TARGET_FILE:test_window_x11>)
set_tests_properties(test_window_x11 PROPERTIES ENVIRONMENT "LANG=C.UTF-8;QT_QPA_PLATFORM=xcb"
                                                TIMEOUT 120)
