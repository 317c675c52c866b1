# Code and spelling tables: built from data/ and Debian's Unihan by the
# builders in tools/, compiled into qvt_engine_common. Other libraries that
# carry the same tables embed the files named by the QVT_*_TABLE variables
# (and depend on the target qvt_code_tables).
set(code_table_dir ${CMAKE_BINARY_DIR}/code_tables)
set(QVT_HANGLYMR_TABLE ${code_table_dir}/HANGLYMR CACHE INTERNAL "lower-case spelling table")
set(QVT_HANGLYMR_CAPITALISED_TABLE ${code_table_dir}/HANGLYMR.capitalised CACHE INTERNAL "capitalised spelling table")
set(QVT_HQ95_V3_TABLE ${code_table_dir}/HQ95-V3 CACHE INTERNAL "KS to engine row table")
set(QVT_HQV3_95_TABLE ${code_table_dir}/HQV3-95 CACHE INTERNAL "engine to KS row table")
set(QVT_JIS_KS_TABLE ${code_table_dir}/JIS-KS CACHE INTERNAL "Kanji to Hanja table")
set(code_table_sources ${PROJECT_SOURCE_DIR}/tools/code_sources.py)
set(unihan_variants /usr/share/unicode/Unihan_Variants.txt.bz2)

add_custom_command(
  OUTPUT ${QVT_HANGLYMR_TABLE} ${QVT_HANGLYMR_CAPITALISED_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/build_hanglymr.py
          --lower ${QVT_HANGLYMR_TABLE} --capitalised ${QVT_HANGLYMR_CAPITALISED_TABLE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/build_hanglymr.py ${code_table_sources}
  COMMENT "Building the Hangul spelling tables")

add_custom_command(
  OUTPUT ${QVT_HQ95_V3_TABLE} ${QVT_HQV3_95_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/build_row_tables.py
          --nearest ${PROJECT_SOURCE_DIR}/data/ks_jis_nearest.tsv
          --ks-to-engine ${QVT_HQ95_V3_TABLE} --engine-to-ks ${QVT_HQV3_95_TABLE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/build_row_tables.py ${code_table_sources}
          ${PROJECT_SOURCE_DIR}/data/ks_jis_nearest.tsv
  COMMENT "Building the engine-code row tables")

add_custom_command(
  OUTPUT ${QVT_JIS_KS_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${code_table_dir}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/build_jis_ks.py
          --old-forms ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv
          --nearest ${PROJECT_SOURCE_DIR}/data/ks_jis_nearest.tsv
          --output ${QVT_JIS_KS_TABLE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/build_jis_ks.py ${code_table_sources}
          ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv ${PROJECT_SOURCE_DIR}/data/ks_jis_nearest.tsv
          ${unihan_variants}
  COMMENT "Building the Kanji to Hanja table")

add_custom_target(qvt_code_tables DEPENDS
  ${QVT_HANGLYMR_TABLE} ${QVT_HANGLYMR_CAPITALISED_TABLE}
  ${QVT_HQ95_V3_TABLE} ${QVT_HQV3_95_TABLE} ${QVT_JIS_KS_TABLE})

qvt_embed_resources(TARGET qvt_engine_common NAMESPACE qvt::engine ENTRIES
  CVDATA HQ95-V3 ${QVT_HQ95_V3_TABLE}
  CVDATA HQV3-95 ${QVT_HQV3_95_TABLE}
  CVDATA HANGLYMR ${QVT_HANGLYMR_TABLE}
  TEXT HANGLYMR ${QVT_HANGLYMR_CAPITALISED_TABLE}
  CVDATA JIS-KS ${QVT_JIS_KS_TABLE})
add_dependencies(qvt_engine_common qvt_code_tables)
