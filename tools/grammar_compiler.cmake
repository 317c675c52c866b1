# The grammar-table compilers, two front ends over the engines' table
# writers: the analyser grammar + change lists of the Japanese-to-Korean
# engine and the Korean grammar of the Korean-to-Japanese engine (both run
# from build_steps.cmake); both write HINSI_TBL, KATUYOU_TBL, CON_TBL, CON_MTR.
add_library(qvt_grammar_compiler STATIC
  ${CMAKE_CURRENT_LIST_DIR}/grammar/sexpr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grammar/connection_compiler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grammar/korean_grammar.cpp)
target_link_libraries(qvt_grammar_compiler PUBLIC qvt_analysis qvt_whole_file)

add_executable(grammar_compiler ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_compiler_main.cpp)
target_link_libraries(grammar_compiler PRIVATE qvt_grammar_compiler)

add_executable(korean_grammar_compiler ${CMAKE_CURRENT_LIST_DIR}/grammar/korean_grammar_main.cpp)
target_link_libraries(korean_grammar_compiler PRIVATE qvt_grammar_compiler qvt_sysdic_builder)

qvt_add_test(NAME grammar_compiler_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grammar/grammar_compiler_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/grammar/korean_grammar_test.cpp
  LIBS qvt_grammar_compiler)
