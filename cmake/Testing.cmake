include(GoogleTest)

# skirmish_add_tests(<target> SOURCES <files...> LIBS <libs...>)
# One test executable per folder; each test case becomes its own CTest entry. Each links the guard
# that fails a test in which the engine contained an error (engine/testing/contained_errors.h).
function(skirmish_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main skirmish_test_guard skirmish_warnings)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
                       ENVIRONMENT "SKIRMISH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
