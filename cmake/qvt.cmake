# qvt_add_test(NAME name SOURCES a_test.cpp ... LIBS lib ...)
# One GoogleTest binary, registered with CTest test by test.
function(qvt_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests find sources and build products through these, wherever ctest runs them.
  target_compile_definitions(${T_NAME} PRIVATE
    QVT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QVT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# qvt_embed_resources(TARGET tgt NAMESPACE ns ENTRIES TYPE NAME FILE [TYPE NAME FILE ...])
# Compiles data files into TARGET as its own resource table, reached through
# ns::resources() (see platform/resources.h). Each library gets its own table,
# as each module carries its own resources.
function(qvt_embed_resources)
  cmake_parse_arguments(R "" "TARGET;NAMESPACE" "ENTRIES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}_resources.cpp)
  set(args)
  set(deps)
  list(LENGTH R_ENTRIES n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET R_ENTRIES ${i} type)
    list(GET R_ENTRIES ${j} name)
    list(GET R_ENTRIES ${k} file)
    list(APPEND args "${type}" "${name}" "${file}")
    list(APPEND deps "${file}")
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/embed_resources.py
            --namespace ${R_NAMESPACE} --output ${out} ${args}
    DEPENDS ${deps} ${CMAKE_SOURCE_DIR}/tools/embed_resources.py
    COMMENT "Embedding resources of ${R_TARGET}")
  target_sources(${R_TARGET} PRIVATE ${out})
  target_link_libraries(${R_TARGET} PRIVATE qvt_platform)
endfunction()

# qvt_grammar_tables(NAME name COMMAND cmd... DEPENDS files... COMMENT text)
# An engine's four grammar tables: `COMMAND` writes HINSI_TBL, KATUYOU_TBL,
# CON_TBL and CON_MTR into ${CMAKE_BINARY_DIR}/<name> (its last argument);
# the one target <name>_tables owns that rule (with the Makefile generator
# every target listing a generated file gets its own copy of the rule, and
# two copies running at once write the same files), and the library
# qvt_<name> embeds them as CONNECT resources in namespace qvt::engine::<name>.
function(qvt_grammar_tables)
  cmake_parse_arguments(G "" "NAME;COMMENT" "COMMAND;DEPENDS" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/${G_NAME})
  set(tables ${dir}/HINSI_TBL ${dir}/KATUYOU_TBL ${dir}/CON_TBL ${dir}/CON_MTR)
  add_custom_command(OUTPUT ${tables}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${G_COMMAND} ${dir}
    DEPENDS ${G_DEPENDS}
    COMMENT "${G_COMMENT}")
  add_custom_target(${G_NAME}_tables DEPENDS ${tables})
  add_library(qvt_${G_NAME} STATIC)
  add_dependencies(qvt_${G_NAME} ${G_NAME}_tables)
  qvt_embed_resources(TARGET qvt_${G_NAME} NAMESPACE qvt::engine::${G_NAME}
    ENTRIES
      CONNECT HINSI_TBL ${dir}/HINSI_TBL
      CONNECT KATUYOU_TBL ${dir}/KATUYOU_TBL
      CONNECT CON_TBL ${dir}/CON_TBL
      CONNECT CON_MTR ${dir}/CON_MTR)
  target_link_libraries(qvt_${G_NAME} PUBLIC qvt_engine_common)
endfunction()
