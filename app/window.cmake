# The main window as a library, so that tests link it instead of compiling it
# again, and the program `verbaloom` around it.
find_package(JPEG REQUIRED)

add_library(verbaloom_window STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/ControlTable.h
    ${CMAKE_CURRENT_SOURCE_DIR}/GlyphButton.cpp ${CMAKE_CURRENT_SOURCE_DIR}/GlyphButton.h
    ${CMAKE_CURRENT_SOURCE_DIR}/HandlerGuard.cpp ${CMAKE_CURRENT_SOURCE_DIR}/HandlerGuard.h
    ${CMAKE_CURRENT_SOURCE_DIR}/JpegImage.cpp ${CMAKE_CURRENT_SOURCE_DIR}/JpegImage.h
    ${CMAKE_CURRENT_SOURCE_DIR}/MainForm.cpp ${CMAKE_CURRENT_SOURCE_DIR}/MainForm.h
    ${CMAKE_CURRENT_SOURCE_DIR}/ModalBoxes.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ModalBoxes.h
    ${CMAKE_CURRENT_SOURCE_DIR}/Pictures.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Pictures.h
    ${CMAKE_CURRENT_SOURCE_DIR}/SeedTextValidator.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/SeedTextValidator.h
    ${CMAKE_CURRENT_SOURCE_DIR}/StandardErrorReport.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/StandardErrorReport.h
    ${CMAKE_CURRENT_SOURCE_DIR}/VerbaloomApplication.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/VerbaloomApplication.h)
target_include_directories(verbaloom_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(verbaloom_window PUBLIC Qt6::Widgets verbaloom_controls verbaloom_engine
                      verbaloom_branding
                      PRIVATE JPEG::JPEG verbaloom_options)
# Object files of their own, so that the pictures reach every program linking
# the library without an explicit Q_INIT_RESOURCE.
qt_add_resources(verbaloom_window verbaloom_pictures
    PREFIX /verbaloom
    BASE ${PROJECT_SOURCE_DIR}/resources
    FILES
        ${PROJECT_SOURCE_DIR}/resources/icon16.png
        ${PROJECT_SOURCE_DIR}/resources/icon32.png
        ${PROJECT_SOURCE_DIR}/resources/icon48.png
        ${PROJECT_SOURCE_DIR}/resources/logo-small.jpg
        ${PROJECT_SOURCE_DIR}/resources/logo-large.jpg
        ${PROJECT_SOURCE_DIR}/resources/generate.png
        ${PROJECT_SOURCE_DIR}/resources/save.png
        ${PROJECT_SOURCE_DIR}/resources/save-disabled.png
        ${PROJECT_SOURCE_DIR}/resources/copy.png
        ${PROJECT_SOURCE_DIR}/resources/clean.png
        ${PROJECT_SOURCE_DIR}/resources/clean-disabled.png
        ${PROJECT_SOURCE_DIR}/resources/logo-small@2x.jpg
        ${PROJECT_SOURCE_DIR}/resources/logo-large@2x.jpg
        ${PROJECT_SOURCE_DIR}/resources/generate@2x.png
        ${PROJECT_SOURCE_DIR}/resources/save@2x.png
        ${PROJECT_SOURCE_DIR}/resources/save-disabled@2x.png
        ${PROJECT_SOURCE_DIR}/resources/copy@2x.png
        ${PROJECT_SOURCE_DIR}/resources/clean@2x.png
        ${PROJECT_SOURCE_DIR}/resources/clean-disabled@2x.png)

add_executable(verbaloom ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(verbaloom PRIVATE verbaloom_window verbaloom_options)
target_compile_definitions(verbaloom PRIVATE VERBALOOM_VERSION="${PROJECT_VERSION}")
install(TARGETS verbaloom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
