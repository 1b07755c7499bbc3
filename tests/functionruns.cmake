# The test <program>_runs_each_function_once of a kx_add_test program split
# by RUNS: the test functions the program has, as Qt Test lists them, against
# those its CTest entries name (NAMED, comma-separated). A function no entry
# names would never run; a name the program lacks fails its entry.
#   cmake -DPROGRAM=<file> -DNAMED=<function,...> -P functionruns.cmake
execute_process(COMMAND ${PROGRAM} -functions
  RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE errors)
get_filename_component(program ${PROGRAM} NAME)
if(status EQUAL 77)
  # No network namespace for the program: CTest reports the check skipped.
  message("${errors}")
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${program} -functions exited with ${status}:\n${errors}")
endif()

string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
list(TRANSFORM functions REPLACE "\\(\\)$" "")
string(REPLACE "," ";" named "${NAMED}")
set(unnamed ${functions})
list(REMOVE_ITEM unnamed ${named})
set(unknown ${named})
list(REMOVE_ITEM unknown ${functions})
set(findings)
if(unnamed)
  list(JOIN unnamed ", " unnamed)
  string(APPEND findings "test functions no CTest entry runs: ${unnamed}\n")
endif()
if(unknown)
  list(JOIN unknown ", " unknown)
  string(APPEND findings "names in its RUNS that are no test function of it: ${unknown}\n")
endif()
if(findings)
  message(FATAL_ERROR "${program}: ${findings}"
    "kx_add_test(${program} ... RUNS ...) must name each of its test functions once.")
endif()
list(LENGTH functions count)
message("${program}: each of its ${count} test functions is run by one CTest entry")
