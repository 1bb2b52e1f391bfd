# Seeds answered through a Hunspell stem next to headword seeds.
verbaloom_add_benchmark(bench_stems SOURCES stems/StemsBenchmark.cpp LIBS verbaloom_engine)
