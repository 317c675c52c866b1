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

set(lexora_gatherer_args
    --core-dir ${PROJECT_SOURCE_DIR}/data/jkmain
    --loanwords ${PROJECT_SOURCE_DIR}/data/loanwords.tsv
    --old-forms ${PROJECT_SOURCE_DIR}/data/kanji_old_forms.tsv
    --generated ${QVT_JKMAIN_GENERATED})
add_custom_command(
  OUTPUT ${lexora_list_dir}/jkdic.tsv ${lexora_list_dir}/kjdic.tsv
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/lexora_sources.py ${lexora_gatherer_args}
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

# The grammar icons: drawn with cairo and pango, written as GIF.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LEXORA_DRAW REQUIRED IMPORTED_TARGET pangocairo cairo)
pkg_check_modules(LEXORA_PIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
add_library(lexora_gif STATIC ${CMAKE_CURRENT_LIST_DIR}/lexora/gif_writer.cpp)
target_include_directories(lexora_gif PUBLIC ${PROJECT_SOURCE_DIR})
add_executable(lexora_icons ${CMAKE_CURRENT_LIST_DIR}/lexora/lexora_icons_main.cpp)
target_link_libraries(lexora_icons PRIVATE lexora_gif PkgConfig::LEXORA_DRAW)

set(lexora_icon_stamp ${lexora_data_dir}/html/Images/.drawn)
add_custom_command(
  OUTPUT ${lexora_icon_stamp}
  # fontconfig and pango keep their caches until the process ends: excused
  # from the sanitizers' leak check, as for the window-system tests.
  COMMAND ${CMAKE_COMMAND} -E env
          LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/platform/gtk/lsan.supp:print_suppressions=0
          $<TARGET_FILE:lexora_icons> ${PROJECT_SOURCE_DIR}/data/lookup/icons.tsv ${lexora_data_dir}/html/Images
  COMMAND ${CMAKE_COMMAND} -E touch ${lexora_icon_stamp}
  DEPENDS lexora_icons ${PROJECT_SOURCE_DIR}/data/lookup/icons.tsv
  COMMENT "Drawing the look-up dictionary's icons"
  VERBATIM)
add_custom_target(lexora_icons_drawn ALL DEPENDS ${lexora_icon_stamp})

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
