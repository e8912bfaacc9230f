include(GoogleTest)

# A test case's time limit. The sanitizer build runs the same cases many times slower (whole
# scenes built under AddressSanitizer in a debug build), so it gets a limit to match.
if(SKIRMISH_SANITIZE)
  set(SKIRMISH_TEST_TIMEOUT 600)
else()
  set(SKIRMISH_TEST_TIMEOUT 120)
endif()

# skirmish_add_tests(<target> SOURCES <files...> LIBS <libs...>)
# One test executable per folder; each test case becomes its own CTest entry. Each links the guard
# that fails a test in which the engine contained an error (engine/testing/contained_errors.h).
function(skirmish_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main skirmish_test_guard skirmish_warnings)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${SKIRMISH_TEST_TIMEOUT}
                       ENVIRONMENT "SKIRMISH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
