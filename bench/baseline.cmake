# The yardstick program script/bench times verbaloom-cli against: plain C++ on libmythes.
if(TARGET PkgConfig::MYTHES)
    add_executable(mythes-expand baseline/MythesExpand.cpp)
    target_link_libraries(mythes-expand PRIVATE PkgConfig::MYTHES verbaloom_options)
else()
    message(STATUS "libmythes not found: mythes-expand is not built")
endif()
