# The Korean-to-Japanese grammar tables: compiled from data/grammar_kj by
# tools/grammar and embedded as the CONNECT resources of qvt_grammar_kj.
set(grammar_kj_dir ${CMAKE_BINARY_DIR}/grammar_kj)
set(grammar_kj_tables
  ${grammar_kj_dir}/HINSI_TBL ${grammar_kj_dir}/KATUYOU_TBL ${grammar_kj_dir}/CON_TBL ${grammar_kj_dir}/CON_MTR)
set(grammar_kj_source ${PROJECT_SOURCE_DIR}/data/grammar_kj/korean.grammar)

add_custom_command(OUTPUT ${grammar_kj_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${grammar_kj_dir}
  COMMAND korean_grammar_compiler ${grammar_kj_source} ${grammar_kj_dir}
  DEPENDS korean_grammar_compiler ${grammar_kj_source}
  COMMENT "Compiling the Korean grammar tables")

# The one target that owns the rule; everything that reads the tables as
# files (the KJMAIN builder) or embeds them waits for it.
add_custom_target(grammar_kj_tables DEPENDS ${grammar_kj_tables})

add_library(qvt_grammar_kj STATIC)
add_dependencies(qvt_grammar_kj grammar_kj_tables)
qvt_embed_resources(TARGET qvt_grammar_kj NAMESPACE qvt::engine::grammar_kj
  ENTRIES
    CONNECT HINSI_TBL ${grammar_kj_dir}/HINSI_TBL
    CONNECT KATUYOU_TBL ${grammar_kj_dir}/KATUYOU_TBL
    CONNECT CON_TBL ${grammar_kj_dir}/CON_TBL
    CONNECT CON_MTR ${grammar_kj_dir}/CON_MTR)
target_link_libraries(qvt_grammar_kj PUBLIC qvt_engine_common)
