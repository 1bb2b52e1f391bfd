# The synonym engine against libmythes, the whole level-3 workload and the first lookup.
if(TARGET PkgConfig::MYTHES)
    verbaloom_add_benchmark(bench_engine SOURCES engine/EngineBenchmark.cpp
                            LIBS verbaloom_engine PkgConfig::MYTHES)
else()
    message(STATUS "libmythes not found: bench_engine is not built")
endif()
