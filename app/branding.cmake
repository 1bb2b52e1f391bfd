# The footer link and the branding block.
#
#  verbaloom_link      QtCore: the address check and the link field's reading rules.
#  verbaloom_footer    the link label and the footer line (no branding block).
#  verbaloom_branding  the branding block and LinkAddress(). Only the window program
#                      links it: its image must hold exactly one block.
#  verbaloom-brand     the command-line tool that shows or changes the link in a
#                      built program (QtCore only, holds no block).

add_library(verbaloom_link STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BrandingBlockLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/HyperlinkError.cpp ${CMAKE_CURRENT_LIST_DIR}/HyperlinkError.h
    ${CMAKE_CURRENT_LIST_DIR}/LinkAddress.cpp ${CMAKE_CURRENT_LIST_DIR}/LinkAddress.h)
target_link_libraries(verbaloom_link PUBLIC Qt6::Core PRIVATE verbaloom_options)
target_include_directories(verbaloom_link PUBLIC ${PROJECT_SOURCE_DIR})

add_library(verbaloom_footer STATIC
    ${CMAKE_CURRENT_LIST_DIR}/HyperlinkLabel.cpp ${CMAKE_CURRENT_LIST_DIR}/HyperlinkLabel.h
    ${CMAKE_CURRENT_LIST_DIR}/FooterLine.cpp ${CMAKE_CURRENT_LIST_DIR}/FooterLine.h)
target_link_libraries(verbaloom_footer PUBLIC verbaloom_link Qt6::Widgets
                      PRIVATE verbaloom_controls verbaloom_options)

add_library(verbaloom_branding STATIC
    ${CMAKE_CURRENT_LIST_DIR}/BrandingBlock.cpp ${CMAKE_CURRENT_LIST_DIR}/BrandingBlock.h)
target_link_libraries(verbaloom_branding PUBLIC verbaloom_footer PRIVATE verbaloom_options)

add_library(verbaloom_brand_image STATIC
    ${CMAKE_CURRENT_LIST_DIR}/brand/BrandingImage.cpp ${CMAKE_CURRENT_LIST_DIR}/brand/BrandingImage.h)
target_link_libraries(verbaloom_brand_image PUBLIC verbaloom_link PRIVATE verbaloom_options)

add_executable(verbaloom-brand ${CMAKE_CURRENT_LIST_DIR}/brand/main.cpp)
target_link_libraries(verbaloom-brand PRIVATE verbaloom_brand_image verbaloom_options)
target_compile_definitions(verbaloom-brand PRIVATE VERBALOOM_VERSION="${PROJECT_VERSION}")
install(TARGETS verbaloom-brand RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
