# Generate in the real window, offscreen: from the click to the laid-out columns.
verbaloom_add_benchmark(bench_generate SOURCES generate/GenerateBenchmark.cpp
                        LIBS verbaloom_window)
