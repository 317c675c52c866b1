# Tests of the Python builders and of the hand-written lexicon they read.
add_test(NAME jkmain_sources_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q jkmain_sources_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME loanword_spelling_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q loanword_spelling_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME loanword_match_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q loanword_match_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME jkmain_core_check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/jkmain_core_check.py
                 ${PROJECT_SOURCE_DIR}/data/jkmain)
add_test(NAME gen_list_tables_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q gen_list_tables_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME kjmain_codes_check_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q kjmain_codes_check_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME kjmain_codes_check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/kjmain_codes_check.py
                 ${PROJECT_SOURCE_DIR}/data/grammar_kj/korean.grammar ${PROJECT_SOURCE_DIR}/data/kjmdf
                 ${PROJECT_SOURCE_DIR}/data/kjmain)
add_test(NAME korean_compounds_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q korean_compounds_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
