# The system dictionary builder: data/jkmain/*.tsv + the grammar tables ->
# build/bin/systemdic/JKMAIN.DDB and JKMAIN.DIC; with --kj, data/kjmain/*.tsv
# + the Korean grammar tables -> KJMAIN (kjmain.cmake).
add_library(qvt_sysdic_builder STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sysdic/korean_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sysdic/pos_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sysdic/source_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sysdic/sysdic_source.cpp)
target_link_libraries(qvt_sysdic_builder PUBLIC qvt_analysis)

add_executable(sysdic_builder ${CMAKE_CURRENT_LIST_DIR}/sysdic/sysdic_builder_main.cpp)
target_link_libraries(sysdic_builder PRIVATE qvt_sysdic_builder qvt_grammar_compiler)

qvt_add_test(NAME sysdic_builder_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/sysdic_source_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_jk)

# The hand-written lexicon first, so that its translations come before the
# generated ones of the same headword.
file(GLOB jkmain_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/jkmain/*.tsv)
list(SORT jkmain_sources)
list(APPEND jkmain_sources ${QVT_JKMAIN_GENERATED})
set(jkmain_dir ${CMAKE_BINARY_DIR}/bin/systemdic)
add_custom_command(OUTPUT ${jkmain_dir}/JKMAIN.DDB ${jkmain_dir}/JKMAIN.DIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${jkmain_dir}
  COMMAND sysdic_builder ${CMAKE_BINARY_DIR}/grammar_jk ${jkmain_dir}/JKMAIN ${jkmain_sources}
  DEPENDS sysdic_builder ${jkmain_sources}
          ${CMAKE_BINARY_DIR}/grammar_jk/HINSI_TBL ${CMAKE_BINARY_DIR}/grammar_jk/KATUYOU_TBL
          ${CMAKE_BINARY_DIR}/grammar_jk/CON_TBL ${CMAKE_BINARY_DIR}/grammar_jk/CON_MTR
  COMMENT "Building the system dictionary JKMAIN")
add_custom_target(jkmain ALL DEPENDS ${jkmain_dir}/JKMAIN.DDB ${jkmain_dir}/JKMAIN.DIC)
add_dependencies(jkmain grammar_jk_tables jkmain_sources)

# Look-ups in the JKMAIN the build made.
qvt_add_test(NAME jkmain_lookup_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/jkmain_lookup_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_jk)
add_dependencies(jkmain_lookup_test jkmain)

# Two builds of JKMAIN from the same sources give the same bytes. The check
# is about determinism, which the sanitizers do not change, and a sanitized
# builder takes minutes over the whole lexicon: the plain build runs it.
if(NOT QVT_SANITIZE)
  set(jkmain_generated_names)
  foreach(generated IN LISTS QVT_JKMAIN_GENERATED)
    get_filename_component(name ${generated} NAME)
    list(APPEND jkmain_generated_names ${name})
  endforeach()
  add_test(NAME jkmain_reproducible
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/jkmain_reproducible_test.py
                   $<TARGET_FILE:sysdic_builder> ${CMAKE_BINARY_DIR}/grammar_jk ${PROJECT_SOURCE_DIR}
                   ${jkmain_generated_names})
endif()
