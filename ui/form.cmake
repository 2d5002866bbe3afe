# The main window and the application object: target ui. The program: target velquor.
add_library(ui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FormTexts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/StoredText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoredText.h
    ${CMAKE_CURRENT_LIST_DIR}/Unit1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Unit1.h
)
target_include_directories(ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ui PUBLIC ui_namecard ui_widgets settings core Qt6::Widgets project_options)

add_executable(velquor ${CMAKE_CURRENT_LIST_DIR}/Project1.cpp)
target_link_libraries(velquor PRIVATE ui project_options)
