# Sets `names` to the pictures that the screenshots tool ${TOOL} writes, as
# its --list prints them. Included by the checks beside it.

execute_process(COMMAND ${TOOL} --list OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshots --list failed (${rc})")
endif()
string(REGEX MATCHALL "[^\n]+" names "${listed}")
