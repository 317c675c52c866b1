# Tests of the KJMAIN source format and of the KJMAIN the build made
# (build_steps.cmake makes it).
qvt_add_test(NAME kjmain_builder_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_source_test.cpp
  LIBS qvt_sysdic_builder qvt_grammar_kj)
target_compile_definitions(kjmain_builder_test PRIVATE
  QVT_KJMAIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}/data/kjmain"
  QVT_KJMAIN_STEM="${QVT_KJMAIN_STEM}")
add_dependencies(kjmain_builder_test kjmain)

# Whole sentences through the built engine folder (build/bin).
qvt_add_test(NAME kjmain_sentences_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysdic/kjmain_sentences_test.cpp
  LIBS qvt_platform)
add_dependencies(kjmain_sentences_test QKKJDLL WaMod HanFore Slimchar kjmain kjmdf)
