# Generated sources of the system dictionary: Sino-Korean, loanword,
# proper-noun and spelling-variant records made from the Debian word lists
# (juman-dic, mecab-ipadic, libhangul-data, unicode-data). The dictionary builder
# reads data/jkmain/*.tsv and then the files of QVT_JKMAIN_GENERATED.
set(jkmain_gen_dir ${CMAKE_BINARY_DIR}/jkmain)
set(QVT_JKMAIN_GENERATED
    ${jkmain_gen_dir}/gen-sino.tsv
    ${jkmain_gen_dir}/gen-loan.tsv
    ${jkmain_gen_dir}/gen-proper.tsv
    ${jkmain_gen_dir}/gen-variant.tsv
    CACHE INTERNAL "Generated system-dictionary sources, in reading order")
file(GLOB jkmain_core_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/jkmain/core-*.tsv)

add_custom_command(
  OUTPUT ${QVT_JKMAIN_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/jkmain_sources.py
          --old-forms ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv
          --loanwords ${PROJECT_SOURCE_DIR}/data/loanwords.tsv
          --core-dir ${PROJECT_SOURCE_DIR}/data/jkmain
          --out-dir ${jkmain_gen_dir}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/jkmain_sources.py
          ${CMAKE_CURRENT_SOURCE_DIR}/jkmain_hangul.py
          ${CMAKE_CURRENT_SOURCE_DIR}/loanword_spelling.py
          ${CMAKE_CURRENT_SOURCE_DIR}/ipadic_words.py
          ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv
          ${PROJECT_SOURCE_DIR}/data/loanwords.tsv
          ${jkmain_core_sources}
  COMMENT "Generating system-dictionary sources from the JUMAN, IPA, Hanja and Unihan lists"
  VERBATIM)
add_custom_target(jkmain_sources ALL DEPENDS ${QVT_JKMAIN_GENERATED})

add_test(NAME jkmain_sources_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q jkmain_sources_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME loanword_spelling_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q loanword_spelling_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME jkmain_core_check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/jkmain_core_check.py
                 ${PROJECT_SOURCE_DIR}/data/jkmain)
