# The footer link, the branding block and verbaloom-brand.
verbaloom_add_test(test_branding GUI SOURCES branding/TestBranding.cpp LIBS verbaloom_footer)

# The built program, run as a separate process and watched by a probe library
# loaded with LD_PRELOAD, which prints the footer's labels and quits.
add_library(verbaloom_footer_probe SHARED branding/FooterProbe.cpp)
target_link_libraries(verbaloom_footer_probe PRIVATE Qt6::Widgets verbaloom_options)
set(branded_program verbaloom)

verbaloom_add_test(test_branding_program SOURCES branding/TestBrandingProgram.cpp
                   ENV ASAN_OPTIONS=verify_asan_link_order=0)
target_compile_definitions(test_branding_program PRIVATE
    BRANDED_PROGRAM="$<TARGET_FILE:${branded_program}>"
    FOOTER_PROBE="$<TARGET_FILE:verbaloom_footer_probe>"
    BRAND_TOOL="$<TARGET_FILE:verbaloom-brand>")
add_dependencies(test_branding_program ${branded_program} verbaloom_footer_probe verbaloom-brand)
