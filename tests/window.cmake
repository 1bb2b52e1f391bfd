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
verbaloom_add_test(test_color_check_list GUI
    SOURCES window/TestColorCheckListBox.cpp
    LIBS verbaloom_controls)
