# The multi-word dictionary builder: data/kjmdf/*.txt -> build/bin/systemdic/
# kjmdf.DIC, .DDB and .DDD (the step is in build_steps.cmake), and its dump.
add_library(qvt_kjmdf_builder STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kjmdf/kjmdf_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kjmdf/kjmdf_files.cpp)
target_include_directories(qvt_kjmdf_builder PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(qvt_kjmdf_builder PUBLIC qvt_kjmdf_format qvt_engine_common qvt_platform)

add_executable(kjmdf_builder ${CMAKE_CURRENT_LIST_DIR}/kjmdf/kjmdf_main.cpp)
target_link_libraries(kjmdf_builder PRIVATE qvt_kjmdf_builder)

qvt_add_test(NAME kjmdf_builder_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kjmdf/kjmdf_builder_test.cpp
  LIBS qvt_kjmdf_builder)
add_dependencies(kjmdf_builder_test kjmdf)
