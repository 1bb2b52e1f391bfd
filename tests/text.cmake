verbaloom_add_test(test_text SOURCES text/TestText.cpp LIBS verbaloom_engine)
