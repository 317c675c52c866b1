# Every step that turns data/ and the Debian data files under /usr/share into
# the binary files and generated tables the libraries embed or read. Each
# step lists every file it reads in DEPENDS, so a changed input rebuilds what
# depends on it.
#
# Each generated file is made by exactly one custom target: with the Makefile
# generator every target that lists a generated file gets its own copy of the
# rule, and two copies running at once write the same files. The libraries
# that embed the files add_dependencies on the owning target and find the
# files through the QVT_* cache variables; a step that reads the files of
# another step waits for that step's target too, so the copy of the rule in
# its own target finds the files made and never runs.

# The Debian data packages read below, and their versions, so that a change
# of output can be traced to a change of package.
set(debian_unihan_dir /usr/share/unicode)
set(debian_unihan_variants ${debian_unihan_dir}/Unihan_Variants.txt.bz2)
set(debian_unihan_readings ${debian_unihan_dir}/Unihan_Readings.txt.bz2)
set(debian_unihan_mappings ${debian_unihan_dir}/Unihan_OtherMappings.txt.bz2)
set(debian_juman_dir /usr/share/juman/dic)
set(debian_hanja_words /usr/share/libhangul/hanja/hanja.txt)
set(debian_ipadic_dir /usr/share/mecab/dic/ipadic)
set(debian_ipadic_files)
foreach(name Noun Noun.verbal Noun.proper Noun.name Noun.place Noun.org Noun.adverbal Noun.adjv Adverb)
  list(APPEND debian_ipadic_files ${debian_ipadic_dir}/${name}.csv)
endforeach()
# edict and enamdict (EDRDG, CC BY-SA 3.0): katakana loanwords and foreign names.
set(debian_edict /usr/share/edict/edict)
set(debian_enamdict /usr/share/edict/enamdict)
foreach(package unicode-data libhangul-data juman-dic mecab-ipadic edict enamdict)
  execute_process(COMMAND dpkg-query -W "-f=\${Version}" ${package}
    OUTPUT_VARIABLE version RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR version STREQUAL "")
    set(version "not installed")
  endif()
  message(STATUS "Debian data package ${package}: ${version}")
endforeach()

set(tools_dir ${PROJECT_SOURCE_DIR}/tools)
set(data_dir ${PROJECT_SOURCE_DIR}/data)
set(code_sources ${tools_dir}/code_sources.py)

# --- Code and spelling tables (embedded by qvt_engine_common, qvt_kgen, qvt_kana)
set(code_table_dir ${CMAKE_BINARY_DIR}/code_tables)
set(QVT_HANGLYMR_TABLE ${code_table_dir}/HANGLYMR CACHE INTERNAL "lower-case spelling table")
set(QVT_HANGLYMR_CAPITALISED_TABLE ${code_table_dir}/HANGLYMR.capitalised CACHE INTERNAL "capitalised spelling table")
set(QVT_HQ95_V3_TABLE ${code_table_dir}/HQ95-V3 CACHE INTERNAL "KS to engine row table")
set(QVT_HQV3_95_TABLE ${code_table_dir}/HQV3-95 CACHE INTERNAL "engine to KS row table")
set(QVT_JIS_KS_TABLE ${code_table_dir}/JIS-KS CACHE INTERNAL "Kanji to Hanja table")

add_custom_command(
  OUTPUT ${QVT_HANGLYMR_TABLE} ${QVT_HANGLYMR_CAPITALISED_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/build_hanglymr.py
          --lower ${QVT_HANGLYMR_TABLE} --capitalised ${QVT_HANGLYMR_CAPITALISED_TABLE}
  DEPENDS ${tools_dir}/build_hanglymr.py ${code_sources}
  COMMENT "Building the Hangul spelling tables")

add_custom_command(
  OUTPUT ${QVT_HQ95_V3_TABLE} ${QVT_HQV3_95_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/build_row_tables.py
          --nearest ${data_dir}/ks_jis_nearest.tsv
          --ks-to-engine ${QVT_HQ95_V3_TABLE} --engine-to-ks ${QVT_HQV3_95_TABLE}
  DEPENDS ${tools_dir}/build_row_tables.py ${code_sources} ${data_dir}/ks_jis_nearest.tsv
  COMMENT "Building the engine-code row tables")

add_custom_command(
  OUTPUT ${QVT_JIS_KS_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/build_jis_ks.py
          --old-forms ${data_dir}/kanji_old_forms.tsv
          --nearest ${data_dir}/ks_jis_nearest.tsv
          --output ${QVT_JIS_KS_TABLE}
  DEPENDS ${tools_dir}/build_jis_ks.py ${code_sources}
          ${data_dir}/kanji_old_forms.tsv ${data_dir}/ks_jis_nearest.tsv ${debian_unihan_variants}
  COMMENT "Building the Kanji to Hanja table")

add_custom_target(qvt_code_tables DEPENDS
  ${QVT_HANGLYMR_TABLE} ${QVT_HANGLYMR_CAPITALISED_TABLE}
  ${QVT_HQ95_V3_TABLE} ${QVT_HQV3_95_TABLE} ${QVT_JIS_KS_TABLE})

# --- Kana conversion tables (embedded by qvt_kana)
set(QVT_KANA_TABLE_DIR ${CMAKE_BINARY_DIR}/kana_tables CACHE INTERNAL "kana conversion tables")
set(kana_blocks HAN-JP HAN2-JP KS-JIS FSHAN-JP LHAN-JP KNTRAN)
list(TRANSFORM kana_blocks PREPEND ${QVT_KANA_TABLE_DIR}/ OUTPUT_VARIABLE kana_block_files)
file(GLOB kana_data CONFIGURE_DEPENDS ${data_dir}/kana/*.txt)
add_custom_command(
  OUTPUT ${kana_block_files}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/build_kana_tables.py
          --data ${data_dir} --out-dir ${QVT_KANA_TABLE_DIR} --new-forms 327
  DEPENDS ${tools_dir}/build_kana_tables.py ${code_sources}
          ${kana_data} ${data_dir}/kanji_old_forms.tsv ${data_dir}/ks_jis_nearest.tsv ${debian_unihan_variants}
  COMMENT "Building the kana conversion tables")
add_custom_target(qvt_kana_tables DEPENDS ${kana_block_files})

# mecab-ko-dic: the Korean side of KJMAIN, the Korean spellings of the
# katakana words of JKMAIN, and the compounds the Korean generator joins.
if(DEFINED ENV{QVT_MECAB_KO_DIC})
  set(mecab_ko_dic_dir $ENV{QVT_MECAB_KO_DIC})
else()
  set(mecab_ko_dic_dir /usr/local/share/qvt/mecab-ko-dic-0.1.3)
endif()
set(QVT_MECAB_KO_SYS_DIC ${mecab_ko_dic_dir}/bundleContents/sys.dic CACHE INTERNAL "mecab-ko-dic's compiled words")
if(EXISTS ${QVT_MECAB_KO_SYS_DIC})
  set(jkmain_korean_nouns --mecab-ko-dic ${QVT_MECAB_KO_SYS_DIC})
  set(jkmain_korean_nouns_file ${QVT_MECAB_KO_SYS_DIC})
else()
  message(WARNING "${QVT_MECAB_KO_SYS_DIC} is missing (scripts/install-deps installs it): KJMAIN cannot be built, "
                  "and JKMAIN spells katakana words by the rules alone")
  set(jkmain_korean_nouns)
  set(jkmain_korean_nouns_file)
endif()

# --- Generator tables (compiled into qvt_gen_common and qvt_kgen as headers)
set(QVT_GEN_INCLUDE_DIR ${CMAKE_BINARY_DIR}/gen_include CACHE INTERNAL "generated headers both generators share")
set(gen_common_gen ${QVT_GEN_INCLUDE_DIR}/generate/common)
add_custom_command(OUTPUT ${gen_common_gen}/literal_code_tables.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_common_gen}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/gen_literal_code_tables.py ${gen_common_gen}/literal_code_tables.h
  DEPENDS ${tools_dir}/gen_literal_code_tables.py
  COMMENT "Generating the literal code tables")
add_custom_target(gen_common_tables DEPENDS ${gen_common_gen}/literal_code_tables.h)
set(QVT_KGEN_INCLUDE_DIR ${CMAKE_BINARY_DIR}/kgen_include CACHE INTERNAL "generated headers of the Korean generator")
set(kgen_gen ${QVT_KGEN_INCLUDE_DIR}/generate/korean)
add_custom_command(OUTPUT ${kgen_gen}/hanja_reading_table.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kgen_gen}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/build_hanja_readings.py
          ${debian_unihan_dir} ${data_dir}/korean/hanja_reading_merges.txt ${kgen_gen}/hanja_reading_table.h
  DEPENDS ${tools_dir}/build_hanja_readings.py ${data_dir}/korean/hanja_reading_merges.txt
          ${debian_unihan_mappings} ${debian_unihan_readings}
  COMMENT "Generating the Hanja reading table")
set(list_tables ${tools_dir}/gen_list_tables.py)
add_custom_command(OUTPUT ${kgen_gen}/semantic_classes.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kgen_gen}
  COMMAND ${Python3_EXECUTABLE} ${list_tables} ${data_dir}/korean/semantic_classes.tsv ${kgen_gen}/semantic_classes.h
          --namespace qvt::kgen::semantic_class --include <string_view> --type std::string_view --check digits
  DEPENDS ${list_tables} ${data_dir}/korean/semantic_classes.tsv
  COMMENT "Generating the semantic classes of the generator's word tests"
  VERBATIM)
add_custom_command(OUTPUT ${kgen_gen}/word_classes.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kgen_gen}
  COMMAND ${Python3_EXECUTABLE} ${list_tables} ${data_dir}/korean/word_classes.tsv ${kgen_gen}/word_classes.h
          --namespace qvt::kgen::word_class --include <string_view> --include "generate/korean/engine_literal.h"
          --type std::string_view --suffix _ec
  DEPENDS ${list_tables} ${data_dir}/korean/word_classes.tsv
  COMMENT "Generating the word classes of the generator's word tests"
  VERBATIM)
add_custom_command(OUTPUT ${kgen_gen}/established_compounds_table.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kgen_gen}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/korean_compounds.py ${QVT_MECAB_KO_SYS_DIC} ${kgen_gen}/established_compounds_table.h
  DEPENDS ${tools_dir}/korean_compounds.py ${tools_dir}/mecab_dic.py ${jkmain_korean_nouns_file}
  COMMENT "Generating the Korean compounds that are one word"
  VERBATIM)
add_custom_target(kgen_tables DEPENDS ${kgen_gen}/hanja_reading_table.h
  ${kgen_gen}/semantic_classes.h ${kgen_gen}/word_classes.h ${kgen_gen}/established_compounds_table.h)

# --- Japanese-to-Korean engine tables (compiled into qvt_jk as headers)
set(QVT_JK_INCLUDE_DIR ${CMAKE_BINARY_DIR}/jk_include CACHE INTERNAL "generated headers of the Japanese-to-Korean engine")
set(jk_gen ${QVT_JK_INCLUDE_DIR}/engine/jk/analysis)
add_custom_command(OUTPUT ${jk_gen}/katakana_spellings.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${jk_gen}
  COMMAND ${Python3_EXECUTABLE} ${list_tables} ${data_dir}/kana_hangul/katakana_spellings.tsv
          ${jk_gen}/katakana_spellings.h
          --namespace qvt::engine --include <string_view> --include <utility>
          --type "std::pair<std::u16string_view, const char*>" --pairs kKatakanaSpellings --prefix u
  DEPENDS ${list_tables} ${data_dir}/kana_hangul/katakana_spellings.tsv
  COMMENT "Generating the katakana spellings of the kana-to-Hangul converter"
  VERBATIM)
add_custom_target(jk_tables DEPENDS ${jk_gen}/katakana_spellings.h)

# --- Japanese grammar tables (embedded by qvt_grammar_jk, read by the
# system-dictionary builder)
find_program(QVT_CPP cpp REQUIRED)
set(QVT_GRAMMAR_JK_DIR ${CMAKE_BINARY_DIR}/grammar_jk CACHE INTERNAL "the Japanese grammar tables")
set(grammar_jk_connect ${QVT_GRAMMAR_JK_DIR}/JUMAN.connect.expanded)
set(QVT_GRAMMAR_JK_TABLES
  ${QVT_GRAMMAR_JK_DIR}/HINSI_TBL ${QVT_GRAMMAR_JK_DIR}/KATUYOU_TBL
  ${QVT_GRAMMAR_JK_DIR}/CON_TBL ${QVT_GRAMMAR_JK_DIR}/CON_MTR
  CACHE INTERNAL "the Japanese grammar tables, in resource order")
set(grammar_jk_sources
  ${data_dir}/juman/JUMAN.grammar
  ${data_dir}/juman/JUMAN.katuyou
  ${data_dir}/juman/JUMAN.kankei
  ${grammar_jk_connect}
  ${data_dir}/grammar/pos_changes.txt
  ${data_dir}/grammar/conjugation_changes.txt)
add_custom_command(OUTPUT ${grammar_jk_connect}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QVT_GRAMMAR_JK_DIR}
  COMMAND ${QVT_CPP} -P -w -traditional-cpp ${data_dir}/grammar/connections.c -o ${grammar_jk_connect}
  DEPENDS ${data_dir}/grammar/connections.c ${data_dir}/juman/JUMAN.connect.c
  COMMENT "Expanding the connection rules")
add_custom_command(OUTPUT ${QVT_GRAMMAR_JK_TABLES}
  COMMAND grammar_compiler ${grammar_jk_sources} ${QVT_GRAMMAR_JK_DIR}
  DEPENDS grammar_compiler ${grammar_jk_sources}
  COMMENT "Compiling the Japanese grammar tables")
add_custom_target(grammar_jk_tables DEPENDS ${QVT_GRAMMAR_JK_TABLES})

# --- System dictionary JKMAIN: the hand-written lexicon, then the records
# generated from the Debian word lists.
set(jkmain_gen_dir ${CMAKE_BINARY_DIR}/jkmain)
set(QVT_JKMAIN_GENERATED
    ${jkmain_gen_dir}/gen-sino.tsv
    ${jkmain_gen_dir}/gen-loan.tsv
    ${jkmain_gen_dir}/gen-proper.tsv
    ${jkmain_gen_dir}/gen-variant.tsv
    ${jkmain_gen_dir}/gen-foreign.tsv
    CACHE INTERNAL "Generated system-dictionary sources, in reading order")
file(GLOB jkmain_core_sources CONFIGURE_DEPENDS ${data_dir}/jkmain/core-*.tsv)
set(jkmain_source_scripts ${tools_dir}/jkmain_sources.py ${tools_dir}/jkmain_hangul.py
    ${tools_dir}/loanword_spelling.py ${tools_dir}/ipadic_words.py ${tools_dir}/edrdg_words.py ${tools_dir}/loanword_match.py ${tools_dir}/mecab_dic.py)
add_custom_command(
  OUTPUT ${QVT_JKMAIN_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/jkmain_sources.py
          --juman-dir ${debian_juman_dir} --hanja ${debian_hanja_words} --unihan-dir ${debian_unihan_dir}
          --ipadic-dir ${debian_ipadic_dir} --edict ${debian_edict} --enamdict ${debian_enamdict}
          ${jkmain_korean_nouns}
          --old-forms ${data_dir}/kanji_old_forms.tsv
          --loanwords ${data_dir}/loanwords.tsv
          --core-dir ${data_dir}/jkmain
          --out-dir ${jkmain_gen_dir}
  DEPENDS ${jkmain_source_scripts} ${jkmain_korean_nouns_file}
          ${data_dir}/kanji_old_forms.tsv ${data_dir}/loanwords.tsv ${jkmain_core_sources}
          ${debian_juman_dir}/ContentW.dic ${debian_juman_dir}/Noun.hukusi.dic ${debian_juman_dir}/Noun.koyuu.dic
          ${debian_hanja_words} ${debian_unihan_mappings} ${debian_unihan_variants} ${debian_unihan_readings}
          ${debian_ipadic_files} ${debian_edict} ${debian_enamdict}
  COMMENT "Generating system-dictionary sources from the JUMAN, IPA, EDRDG, Hanja and Unihan lists"
  VERBATIM)
add_custom_target(jkmain_sources ALL DEPENDS ${QVT_JKMAIN_GENERATED})

file(GLOB jkmain_sources CONFIGURE_DEPENDS ${data_dir}/jkmain/*.tsv)
list(SORT jkmain_sources)
# The fuzzing build starts the engine in every fuzz program; the hand-written
# lexicon is enough there, and a sanitized builder over the generated one
# takes minutes.
if(NOT QVT_FUZZ)
  list(APPEND jkmain_sources ${QVT_JKMAIN_GENERATED})
endif()
set(jkmain_dir ${CMAKE_BINARY_DIR}/bin/systemdic)
# The grammar tables and the generated sources are made by their own targets
# above, which this one waits for; listing them here makes a change of them
# rebuild the dictionary.
add_custom_command(OUTPUT ${jkmain_dir}/JKMAIN.DDB ${jkmain_dir}/JKMAIN.DIC ${jkmain_dir}/JKMAIN.SUM
  COMMAND ${CMAKE_COMMAND} -E make_directory ${jkmain_dir}
  COMMAND sysdic_builder ${QVT_GRAMMAR_JK_DIR} ${jkmain_dir}/JKMAIN ${jkmain_sources}
  DEPENDS sysdic_builder ${jkmain_sources} ${QVT_GRAMMAR_JK_TABLES}
  COMMENT "Building the system dictionary JKMAIN")
add_custom_target(jkmain ALL DEPENDS ${jkmain_dir}/JKMAIN.DDB ${jkmain_dir}/JKMAIN.DIC)
add_dependencies(jkmain grammar_jk_tables jkmain_sources)

# --- Korean grammar tables (embedded by qvt_grammar_kj, read by the
# system-dictionary builder for KJMAIN)
set(QVT_GRAMMAR_KJ_DIR ${CMAKE_BINARY_DIR}/grammar_kj CACHE INTERNAL "the Korean grammar tables")
set(QVT_GRAMMAR_KJ_TABLES
  ${QVT_GRAMMAR_KJ_DIR}/HINSI_TBL ${QVT_GRAMMAR_KJ_DIR}/KATUYOU_TBL
  ${QVT_GRAMMAR_KJ_DIR}/CON_TBL ${QVT_GRAMMAR_KJ_DIR}/CON_MTR
  CACHE INTERNAL "the Korean grammar tables, in resource order")
set(grammar_kj_source ${data_dir}/grammar_kj/korean.grammar)
add_custom_command(OUTPUT ${QVT_GRAMMAR_KJ_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QVT_GRAMMAR_KJ_DIR}
  COMMAND korean_grammar_compiler ${grammar_kj_source} ${QVT_GRAMMAR_KJ_DIR}
  DEPENDS korean_grammar_compiler ${grammar_kj_source}
  COMMENT "Compiling the Korean grammar tables")
add_custom_target(grammar_kj_tables DEPENDS ${QVT_GRAMMAR_KJ_TABLES})

# --- System dictionary KJMAIN: the hand-written sources in data/kjmain, then
# the content words generated from the word lists (tools/kjmain_sources.py):
# the Japanese-to-Korean lexicon and its generated lists read backwards, hanja.txt,
# the loanword list, with the Korean side from mecab-ko-dic.
set(QVT_JKMAIN_NAMES ${jkmain_gen_dir}/gen-proper.tsv CACHE INTERNAL "the generated name list of JKMAIN")
set(QVT_JKMAIN_LOANWORDS ${jkmain_gen_dir}/gen-loan.tsv CACHE INTERNAL "the generated loanword list of JKMAIN")
set(QVT_JKMAIN_SINO ${jkmain_gen_dir}/gen-sino.tsv CACHE INTERNAL "the generated Sino-Korean word list of JKMAIN")
set(QVT_KJMAIN_GENERATED ${CMAKE_BINARY_DIR}/kjmain/gen-kjmain.tsv CACHE INTERNAL "Generated KJMAIN sources")
file(GLOB kjmain_sources CONFIGURE_DEPENDS ${data_dir}/kjmain/*.tsv)
list(SORT kjmain_sources)
add_custom_command(
  OUTPUT ${QVT_KJMAIN_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/kjmain_sources.py
          --mecab-ko-dic ${QVT_MECAB_KO_SYS_DIC} --jk-names ${QVT_JKMAIN_NAMES}
          --jk-loanwords ${QVT_JKMAIN_LOANWORDS} --jk-sino ${QVT_JKMAIN_SINO}
          --juman-dir ${debian_juman_dir} --hanja ${debian_hanja_words} --unihan-dir ${debian_unihan_dir}
          --ipadic-dir ${debian_ipadic_dir}
          --old-forms ${data_dir}/kanji_old_forms.tsv
          --loanwords ${data_dir}/loanwords.tsv
          --core-dir ${data_dir}/jkmain
          --hand-dir ${data_dir}/kjmain
          --out ${QVT_KJMAIN_GENERATED}
  DEPENDS ${tools_dir}/kjmain_sources.py ${tools_dir}/mecab_dic.py ${tools_dir}/loanword_match.py ${jkmain_source_scripts}
          ${kjmain_sources} ${QVT_JKMAIN_NAMES} ${QVT_JKMAIN_LOANWORDS} ${QVT_JKMAIN_SINO} ${QVT_MECAB_KO_SYS_DIC}
          ${data_dir}/kanji_old_forms.tsv ${data_dir}/loanwords.tsv ${jkmain_core_sources}
          ${debian_juman_dir}/ContentW.dic ${debian_juman_dir}/Noun.hukusi.dic
          ${debian_hanja_words} ${debian_unihan_mappings} ${debian_unihan_variants} ${debian_ipadic_files}
  COMMENT "Generating the content words of KJMAIN"
  VERBATIM)
add_custom_target(kjmain_sources ALL DEPENDS ${QVT_KJMAIN_GENERATED})
add_dependencies(kjmain_sources jkmain_sources)
# As for JKMAIN, the fuzzing build starts from the hand-written words alone.
if(NOT QVT_FUZZ)
  list(APPEND kjmain_sources ${QVT_KJMAIN_GENERATED})
endif()
set(QVT_KJMAIN_STEM ${jkmain_dir}/KJMAIN CACHE INTERNAL "the built KJMAIN")
add_custom_command(OUTPUT ${QVT_KJMAIN_STEM}.DDB ${QVT_KJMAIN_STEM}.DIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${jkmain_dir}
  COMMAND sysdic_builder --kj ${QVT_GRAMMAR_KJ_DIR} ${QVT_KJMAIN_STEM} ${kjmain_sources}
  DEPENDS sysdic_builder ${kjmain_sources} ${QVT_GRAMMAR_KJ_TABLES}
  COMMENT "Building the system dictionary KJMAIN")
add_custom_target(kjmain ALL DEPENDS ${QVT_KJMAIN_STEM}.DDB ${QVT_KJMAIN_STEM}.DIC)
add_dependencies(kjmain grammar_kj_tables kjmain_sources)

# --- The look-up program's dictionary: entry lists gathered from the system
# dictionary's sources and the word lists, packed into
# build/bin/LXDICDATA/{JKDIC,KJDIC} with the example sentences, and the
# grammar icons drawn beside them.
set(lexora_list_dir ${CMAKE_BINARY_DIR}/lexora)
set(lexora_data_dir ${CMAKE_BINARY_DIR}/bin/LXDICDATA)
file(GLOB lexora_examples CONFIGURE_DEPENDS ${data_dir}/lookup/examples/*.tsv)
list(SORT lexora_examples)
file(GLOB lexora_core_sources CONFIGURE_DEPENDS ${data_dir}/jkmain/*.tsv)

set(lexora_gatherer_args
    --core-dir ${data_dir}/jkmain
    --loanwords ${data_dir}/loanwords.tsv
    --old-forms ${data_dir}/kanji_old_forms.tsv
    --generated ${QVT_JKMAIN_GENERATED})
add_custom_command(
  OUTPUT ${lexora_list_dir}/jkdic.tsv ${lexora_list_dir}/kjdic.tsv
  COMMAND ${Python3_EXECUTABLE} ${tools_dir}/lexora_sources.py ${lexora_gatherer_args}
          --out-dir ${lexora_list_dir}
  DEPENDS ${tools_dir}/lexora_sources.py ${jkmain_source_scripts}
          ${lexora_core_sources} ${data_dir}/loanwords.tsv
          ${data_dir}/kanji_old_forms.tsv ${QVT_JKMAIN_GENERATED}
  COMMENT "Gathering the look-up dictionary's entry lists"
  VERBATIM)

set(lexora_stamp ${lexora_data_dir}/.packed)
add_custom_command(
  OUTPUT ${lexora_stamp}
  COMMAND lexora_pack ${lexora_data_dir} ${lexora_list_dir}/jkdic.tsv ${lexora_list_dir}/kjdic.tsv
          ${lexora_examples}
  COMMAND ${CMAKE_COMMAND} -E touch ${lexora_stamp}
  DEPENDS lexora_pack ${lexora_list_dir}/jkdic.tsv ${lexora_list_dir}/kjdic.tsv ${lexora_examples}
  COMMENT "Packing the look-up dictionary into LXDICDATA"
  VERBATIM)
add_custom_target(lexora_data ALL DEPENDS ${lexora_stamp})
add_dependencies(lexora_data jkmain_sources)

set(lexora_icon_stamp ${lexora_data_dir}/html/Images/.drawn)
add_custom_command(
  OUTPUT ${lexora_icon_stamp}
  # fontconfig and pango keep their caches until the process ends: excused
  # from the sanitizers' leak check, as for the window-system tests.
  COMMAND ${CMAKE_COMMAND} -E env
          LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/platform/gtk/lsan.supp:print_suppressions=0
          $<TARGET_FILE:lexora_icons> ${data_dir}/lookup/icons.tsv ${lexora_data_dir}/html/Images
  COMMAND ${CMAKE_COMMAND} -E touch ${lexora_icon_stamp}
  DEPENDS lexora_icons ${data_dir}/lookup/icons.tsv
  COMMENT "Drawing the look-up dictionary's icons"
  VERBATIM)
add_custom_target(lexora_icons_drawn ALL DEPENDS ${lexora_icon_stamp})

# --- The Japanese generator's multi-word dictionary kjmdf, beside the
# system dictionaries.
file(GLOB kjmdf_sources CONFIGURE_DEPENDS ${data_dir}/kjmdf/*.txt)
list(SORT kjmdf_sources)
set(QVT_KJMDF_STEM ${jkmain_dir}/kjmdf CACHE INTERNAL "the built multi-word dictionary")
add_custom_command(OUTPUT ${QVT_KJMDF_STEM}.DIC ${QVT_KJMDF_STEM}.DDB ${QVT_KJMDF_STEM}.DDD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${jkmain_dir}
  COMMAND kjmdf_builder build ${QVT_KJMDF_STEM} ${kjmdf_sources}
  DEPENDS kjmdf_builder ${kjmdf_sources}
  COMMENT "Building the multi-word dictionary kjmdf")
add_custom_target(kjmdf ALL DEPENDS ${QVT_KJMDF_STEM}.DIC ${QVT_KJMDF_STEM}.DDB ${QVT_KJMDF_STEM}.DDD)
