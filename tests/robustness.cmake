# Hostile input and faults, driven through the real entry points.
verbaloom_add_test(test_hostile_cli SOURCES robustness/TestHostileCli.cpp)
target_compile_definitions(test_hostile_cli PRIVATE VERBALOOM_CLI="$<TARGET_FILE:verbaloom-cli>")
add_dependencies(test_hostile_cli verbaloom-cli)

# The window while its thesaurus files change under it.
verbaloom_add_test(test_thesaurus_faults GUI SOURCES robustness/TestThesaurusFaults.cpp
                   LIBS verbaloom_window verbaloom_scripted_boxes)
