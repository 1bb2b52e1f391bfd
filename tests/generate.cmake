# Generate, save, copy and clean, driven through the window.
verbaloom_add_test(test_generate GUI
    SOURCES generate/TestGenerate.cpp
    LIBS verbaloom_window verbaloom_scripted_boxes)
set_tests_properties(test_generate PROPERTIES ENVIRONMENT
    "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/window/screens.json")
