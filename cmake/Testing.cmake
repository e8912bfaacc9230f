include(GoogleTest)

# skirmish_add_tests(<target> SOURCES <files...> LIBS <libs...>)
# One test executable per folder; each test case becomes its own CTest entry.
function(skirmish_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main skirmish_warnings)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
                       ENVIRONMENT "SKIRMISH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
