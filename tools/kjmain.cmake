# The Korean-to-Japanese system dictionary KJMAIN: data/kjmain/*.tsv + the
# Korean grammar tables -> build/bin/systemdic/KJMAIN.DDB and KJMAIN.DIC,
# made by the one target kjmain.
file(GLOB kjmain_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/kjmain/*.tsv)
list(SORT kjmain_sources)
set(kjmain_dir ${CMAKE_BINARY_DIR}/bin/systemdic)
set(kjmain_grammar ${CMAKE_BINARY_DIR}/grammar_kj)
add_custom_command(OUTPUT ${kjmain_dir}/KJMAIN.DDB ${kjmain_dir}/KJMAIN.DIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kjmain_dir}
  COMMAND sysdic_builder --kj ${kjmain_grammar} ${kjmain_dir}/KJMAIN ${kjmain_sources}
  DEPENDS sysdic_builder ${kjmain_sources}
          ${kjmain_grammar}/HINSI_TBL ${kjmain_grammar}/KATUYOU_TBL ${kjmain_grammar}/CON_TBL ${kjmain_grammar}/CON_MTR
  COMMENT "Building the system dictionary KJMAIN")
add_custom_target(kjmain ALL DEPENDS ${kjmain_dir}/KJMAIN.DDB ${kjmain_dir}/KJMAIN.DIC)
add_dependencies(kjmain grammar_kj_tables)

qvt_add_test(NAME kjmain_builder_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_source_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_kj)
target_compile_definitions(kjmain_builder_test PRIVATE
  QVT_KJMAIN_SEED_DIR="${PROJECT_SOURCE_DIR}/data/kjmain"
  QVT_KJMAIN_STEM="${kjmain_dir}/KJMAIN")
add_dependencies(kjmain_builder_test kjmain)
