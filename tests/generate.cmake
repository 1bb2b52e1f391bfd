# Generate, save, copy and clean, driven through the window.
verbaloom_add_test(test_generate GUI
    SOURCES generate/TestGenerate.cpp
    LIBS verbaloom_window verbaloom_scripted_boxes)
