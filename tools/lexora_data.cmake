# The packer of the look-up program's dictionary and its tests; the steps
# that gather the entry lists and pack build/bin/LXDICDATA/{JKDIC,KJDIC} are
# in build_steps.cmake.
add_library(lexora_pack_lib STATIC ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list.cpp)
target_include_directories(lexora_pack_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lexora_pack_lib PUBLIC lexora_dict_writer)

add_executable(lexora_pack ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_pack_main.cpp)
target_link_libraries(lexora_pack PRIVATE lexora_pack_lib)

qvt_add_test(NAME lexora_pack_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list_test.cpp
  LIBS lexora_pack_lib)

# Look-ups in the packed data, through the look-up engine.
qvt_add_test(NAME lexora_data_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_data_test.cpp
  LIBS lexora_dict)
add_dependencies(lexora_data_test lexora_data)
