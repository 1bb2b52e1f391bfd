verbaloom_add_test(test_thesaurus_reader SOURCES thesaurus/TestThesaurusReader.cpp
                   LIBS verbaloom_engine)
verbaloom_add_test(test_thesaurus_client SOURCES thesaurus/TestThesaurusClient.cpp
                   LIBS verbaloom_engine)

# The differential test links libmythes, the reference reader, as an oracle only.
if(TARGET PkgConfig::MYTHES)
    verbaloom_add_test(test_thesaurus_differential SOURCES thesaurus/TestDifferential.cpp
                       LIBS verbaloom_engine PkgConfig::MYTHES)
else()
    message(STATUS "libmythes not found: test_thesaurus_differential is not built")
endif()

verbaloom_add_test(test_cli SOURCES thesaurus/TestCli.cpp)
target_compile_definitions(test_cli PRIVATE VERBALOOM_CLI="$<TARGET_FILE:verbaloom-cli>")
add_dependencies(test_cli verbaloom-cli)
