# The Japanese-to-Korean grammar tables: compiled from data/juman and
# data/grammar by tools/grammar and embedded as the CONNECT resources of
# qvt_grammar_jk, which the engine links.
find_program(QVT_CPP cpp REQUIRED)

set(grammar_jk_dir ${CMAKE_BINARY_DIR}/grammar_jk)
set(grammar_jk_connect ${grammar_jk_dir}/JUMAN.connect.expanded)
set(grammar_jk_tables
  ${grammar_jk_dir}/HINSI_TBL ${grammar_jk_dir}/KATUYOU_TBL ${grammar_jk_dir}/CON_TBL ${grammar_jk_dir}/CON_MTR)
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

add_custom_command(OUTPUT ${grammar_jk_tables}
  COMMAND grammar_compiler ${grammar_jk_sources} ${grammar_jk_dir}
  DEPENDS grammar_compiler ${grammar_jk_sources}
  COMMENT "Compiling the Japanese grammar tables")

# One target owns the commands that make the tables: with the Makefile
# generator, every target that lists a generated file gets its own copy of the
# rule, and two copies running at once write the same files. The library and
# the builders that read the tables as files (the system dictionary) wait for it.
add_custom_target(grammar_jk_tables DEPENDS ${grammar_jk_tables})

add_library(qvt_grammar_jk STATIC)
add_dependencies(qvt_grammar_jk grammar_jk_tables)
qvt_embed_resources(TARGET qvt_grammar_jk NAMESPACE qvt::engine::grammar_jk
  ENTRIES
    CONNECT HINSI_TBL ${grammar_jk_dir}/HINSI_TBL
    CONNECT KATUYOU_TBL ${grammar_jk_dir}/KATUYOU_TBL
    CONNECT CON_TBL ${grammar_jk_dir}/CON_TBL
    CONNECT CON_MTR ${grammar_jk_dir}/CON_MTR)
target_link_libraries(qvt_grammar_jk PUBLIC qvt_engine_common)
