# The Japanese-to-Korean grammar tables: compiled from data/juman and
# data/grammar by tools/grammar and embedded as the CONNECT resources of
# qvt_grammar_jk, which the engine links; the system dictionary builder reads
# them as files after grammar_jk_tables.
find_program(QVT_CPP cpp REQUIRED)

set(grammar_jk_dir ${CMAKE_BINARY_DIR}/grammar_jk)
set(grammar_jk_connect ${grammar_jk_dir}/JUMAN.connect.expanded)
set(grammar_jk_sources
  ${PROJECT_SOURCE_DIR}/data/juman/JUMAN.grammar
  ${PROJECT_SOURCE_DIR}/data/juman/JUMAN.katuyou
  ${PROJECT_SOURCE_DIR}/data/juman/JUMAN.kankei
  ${grammar_jk_connect}
  ${PROJECT_SOURCE_DIR}/data/grammar/pos_changes.txt
  ${PROJECT_SOURCE_DIR}/data/grammar/conjugation_changes.txt)

add_custom_command(OUTPUT ${grammar_jk_connect}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${grammar_jk_dir}
  COMMAND ${QVT_CPP} -P -w -traditional-cpp ${PROJECT_SOURCE_DIR}/data/juman/JUMAN.connect.c -o ${grammar_jk_connect}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/juman/JUMAN.connect.c
  COMMENT "Expanding the connection rules")

qvt_grammar_tables(NAME grammar_jk
  COMMAND grammar_compiler ${grammar_jk_sources}
  DEPENDS grammar_compiler ${grammar_jk_sources}
  COMMENT "Compiling the Japanese grammar tables")
