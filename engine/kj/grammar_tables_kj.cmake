# The Korean-to-Japanese grammar tables: compiled from data/grammar_kj by
# tools/grammar and embedded as the CONNECT resources of qvt_grammar_kj; the
# KJMAIN builder reads them as files after grammar_kj_tables.
set(grammar_kj_source ${PROJECT_SOURCE_DIR}/data/grammar_kj/korean.grammar)
qvt_grammar_tables(NAME grammar_kj
  COMMAND korean_grammar_compiler ${grammar_kj_source}
  DEPENDS korean_grammar_compiler ${grammar_kj_source}
  COMMENT "Compiling the Korean grammar tables")
