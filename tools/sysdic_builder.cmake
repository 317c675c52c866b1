# The system dictionary builder: data/jkmain/*.tsv + the grammar tables ->
# build/bin/systemdic/JKMAIN.DDB and JKMAIN.DIC; with --kj, data/kjmain/*.tsv
# + the Korean grammar tables -> KJMAIN (the steps are in build_steps.cmake).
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
                   $<TARGET_FILE:sysdic_builder> ${QVT_GRAMMAR_JK_DIR} ${PROJECT_SOURCE_DIR}
                   ${jkmain_generated_names})
endif()
