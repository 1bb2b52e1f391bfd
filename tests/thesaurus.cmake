verbaloom_add_test(test_thesaurus_reader SOURCES thesaurus/TestThesaurusReader.cpp
                   LIBS verbaloom_engine)
