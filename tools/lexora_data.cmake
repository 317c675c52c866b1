# The look-up program's dictionary: entry lists gathered from the system
# dictionary's sources and the word lists, packed into
# build/bin/LXDICDATA/{JKDIC,KJDIC} with the example sentences.
add_library(lexora_pack_lib STATIC ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list.cpp)
target_include_directories(lexora_pack_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lexora_pack_lib PUBLIC lexora_dict_writer)

add_executable(lexora_pack ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_pack_main.cpp)
target_link_libraries(lexora_pack PRIVATE lexora_pack_lib)

set(lexora_list_dir ${CMAKE_BINARY_DIR}/lexora)
set(lexora_data_dir ${CMAKE_BINARY_DIR}/bin/LXDICDATA)
file(GLOB lexora_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/lookup/examples/*.tsv)
list(SORT lexora_examples)
file(GLOB lexora_core_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/jkmain/*.tsv)

add_custom_command(
  OUTPUT ${lexora_list_dir}/jkdic.tsv ${lexora_list_dir}/kjdic.tsv
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/lexora_sources.py
          --core-dir ${PROJECT_SOURCE_DIR}/data/jkmain
          --loanwords ${PROJECT_SOURCE_DIR}/data/loanwords.tsv
          --old-forms ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv
          --generated ${QVT_JKMAIN_GENERATED}
          --out-dir ${lexora_list_dir}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lexora_sources.py ${CMAKE_CURRENT_LIST_DIR}/jkmain_sources.py
          ${lexora_core_sources} ${PROJECT_SOURCE_DIR}/data/loanwords.tsv
          ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv ${QVT_JKMAIN_GENERATED}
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

qvt_add_test(NAME lexora_pack_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list_test.cpp
  LIBS lexora_pack_lib)

# Look-ups in the packed data, through the look-up engine.
qvt_add_test(NAME lexora_data_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_data_test.cpp
  LIBS lexora_dict)
add_dependencies(lexora_data_test lexora_data)
