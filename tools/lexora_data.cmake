# The look-up program's dictionary builders: the packer of the entry lists
# and example sentences, and the drawer of the grammar icons, with their
# tests (the steps that run them are in build_steps.cmake).
add_library(lexora_pack_lib STATIC ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list.cpp)
target_include_directories(lexora_pack_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lexora_pack_lib PUBLIC lexora_dict_writer)

add_executable(lexora_pack ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_pack_main.cpp)
target_link_libraries(lexora_pack PRIVATE lexora_pack_lib qvt_whole_file)

qvt_add_test(NAME lexora_pack_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/entry_list_test.cpp ${CMAKE_CURRENT_LIST_DIR}/lexora/golden_test.cpp
  LIBS lexora_pack_lib lexora_dict_fakes)

add_test(NAME lexora_sources_test
         COMMAND ${Python3_EXECUTABLE} -m unittest -q lexora_sources_test
         WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR})

# Look-ups in the packed data, through the look-up engine.
qvt_add_test(NAME lexora_data_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_data_test.cpp
  LIBS lexora_dict)
add_dependencies(lexora_data_test lexora_data)

# The grammar icons' drawer: cairo and pango, written as GIF.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LEXORA_DRAW REQUIRED IMPORTED_TARGET pangocairo cairo)
pkg_check_modules(LEXORA_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
add_library(lexora_gif STATIC ${CMAKE_CURRENT_LIST_DIR}/lexora/gif_writer.cpp)
target_include_directories(lexora_gif PUBLIC ${PROJECT_SOURCE_DIR})
add_executable(lexora_icons ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_icons_main.cpp)
target_link_libraries(lexora_icons PRIVATE lexora_gif PkgConfig::LEXORA_DRAW)

qvt_add_test(NAME lexora_icons_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lexora/gif_writer_test.cpp
  LIBS lexora_gif PkgConfig::LEXORA_PIXBUF)
add_dependencies(lexora_icons_test lexora_icons_drawn)

# Two builds of the data give the same bytes. The plain build runs it; the
# sanitizers do not change what is written and would only slow it down.
if(NOT QVT_SANITIZE)
  add_test(NAME lexora_reproducible
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/lexora_reproducible_test.py
                   $<TARGET_FILE:lexora_pack> $<TARGET_FILE:lexora_icons> ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                   -- ${lexora_gatherer_args} -- ${lexora_examples})
endif()
