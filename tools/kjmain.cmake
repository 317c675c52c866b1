# Tests of the KJMAIN source format and of the KJMAIN the build made
# (build_steps.cmake makes it).
qvt_add_test(NAME kjmain_builder_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_source_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_kj)
target_compile_definitions(kjmain_builder_test PRIVATE
  QVT_KJMAIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}/data/kjmain"
  QVT_KJMAIN_STEM="${QVT_KJMAIN_STEM}")
add_dependencies(kjmain_builder_test kjmain)

# Look-ups in the KJMAIN the build made, one or more words of each source.
qvt_add_test(NAME kjmain_lookup_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_lookup_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_kj)
target_compile_definitions(kjmain_lookup_test PRIVATE QVT_KJMAIN_STEM="${QVT_KJMAIN_STEM}")
add_dependencies(kjmain_lookup_test kjmain)

# Two builds of KJMAIN, generation included, give the same bytes (the plain
# build runs it, as for JKMAIN).
if(NOT QVT_SANITIZE)
  get_filename_component(kjmain_generated_name ${QVT_KJMAIN_GENERATED} NAME)
  add_test(NAME kjmain_reproducible
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/jkmain_reproducible_test.py
                   --kj ${QVT_MECAB_KO_SYS_DIC} ${jkmain_gen_dir}
                   $<TARGET_FILE:sysdic_builder> ${QVT_GRAMMAR_KJ_DIR} ${PROJECT_SOURCE_DIR}
                   ${kjmain_generated_name})
endif()

# The generated words carry only codes of the tables, as the hand-written ones.
add_test(NAME kjmain_generated_codes_check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/kjmain_codes_check.py
                 ${PROJECT_SOURCE_DIR}/data/grammar_kj/korean.grammar ${PROJECT_SOURCE_DIR}/data/kjmdf
                 ${QVT_KJMAIN_GENERATED})

add_test(NAME kjmain_sources_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q kjmain_sources_test mecab_dic_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})

# Whole sentences through the built engine folder (build/bin).
qvt_add_test(NAME kjmain_sentences_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_sentences_test.cpp
  LIBS qvt_platform)
add_dependencies(kjmain_sentences_test QKKJDLL WaMod HanFore Slimchar kjmain kjmdf)
