# Fails, naming them, when tests of the build carry no label: every test must
# be reachable by label (ctest -L unit, the test preset `unit`). A test folder
# labels its tests with pc_test_folder() at the top of its CMakeLists.txt.
#   cmake -DCTEST=ctest -DBUILD_DIR=... -P every_test_labelled.cmake
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only -LE .
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR} (${status})")
endif()
if(NOT listing MATCHES "Total Tests: 0")
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
  list(JOIN unlabelled "\n  " names)
  message(FATAL_ERROR "tests without a label (pc_test_folder in their folder's CMakeLists.txt):\n  ${names}")
endif()
