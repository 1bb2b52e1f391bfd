# Seed words answered through their stems: resolution, the window's headers
# and the command line, against the installed thesaurus and dictionary.
verbaloom_add_test(test_stems GUI
    SOURCES stems/TestStems.cpp
    LIBS verbaloom_window verbaloom_scripted_boxes)
target_compile_definitions(test_stems PRIVATE VERBALOOM_CLI="$<TARGET_FILE:verbaloom-cli>")
add_dependencies(test_stems verbaloom-cli)
