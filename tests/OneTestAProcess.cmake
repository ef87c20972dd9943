# Fails unless a test executable started by hand to run all its tests refuses at once, in one line and with a status
# that is not 0, and runs none; while listing its tests, as CTest does to find them, still works.
# Run as: cmake -DTESTS=<test executable> -P OneTestAProcess.cmake

execute_process(COMMAND ${TESTS} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(STRIP "${output}" output)
string(REGEX MATCHALL "\n" breaks "${output}")
if(status EQUAL 0 OR breaks OR NOT output MATCHES "each needs a process of its own.*--gtest_filter naming one test")
    message(FATAL_ERROR "A whole run should be refused in one line, but it ended with ${status}:\n${output}")
endif()

execute_process(COMMAND ${TESTS} --gtest_list_tests RESULT_VARIABLE status OUTPUT_VARIABLE listed)
if(NOT status EQUAL 0 OR NOT listed MATCHES "\n  [A-Za-z]")
    message(FATAL_ERROR "Listing the tests ended with ${status}:\n${listed}")
endif()
