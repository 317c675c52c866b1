# The grammar-table compiler: analyser grammar + change lists -> HINSI_TBL,
# KATUYOU_TBL, CON_TBL, CON_MTR (run from build_steps.cmake).
add_library(qvt_grammar_compiler STATIC
  ${CMAKE_CURRENT_LIST_DIR}/grammar/sexpr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grammar/connection_compiler.cpp)
target_link_libraries(qvt_grammar_compiler PUBLIC qvt_analysis)

add_executable(grammar_compiler ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_compiler_main.cpp)
target_link_libraries(grammar_compiler PRIVATE qvt_grammar_compiler)

qvt_add_test(NAME grammar_compiler_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_compiler_test.cpp
  LIBS qvt_grammar_compiler)
