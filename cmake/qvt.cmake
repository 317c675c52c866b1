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

# qvt_grammar_library(NAME name TABLES hinsi katuyou con_tbl con_mtr)
# An engine's four grammar tables (made in tools/build_steps.cmake by the
# target <name>_tables) as the CONNECT resources of the library qvt_<name>,
# in namespace qvt::engine::<name>.
function(qvt_grammar_library)
  cmake_parse_arguments(G "" "NAME" "TABLES" ${ARGN})
  list(GET G_TABLES 0 hinsi)
  list(GET G_TABLES 1 katuyou)
  list(GET G_TABLES 2 con_tbl)
  list(GET G_TABLES 3 con_mtr)
  add_library(qvt_${G_NAME} STATIC)
  add_dependencies(qvt_${G_NAME} ${G_NAME}_tables)
  qvt_embed_resources(TARGET qvt_${G_NAME} NAMESPACE qvt::engine::${G_NAME}
    ENTRIES
      CONNECT HINSI_TBL ${hinsi}
      CONNECT KATUYOU_TBL ${katuyou}
      CONNECT CON_TBL ${con_tbl}
      CONNECT CON_MTR ${con_mtr})
  target_link_libraries(qvt_${G_NAME} PUBLIC qvt_engine_common)
endfunction()
