# Runs the screenshots tool into an empty folder and checks that it writes
# exactly the pictures it lists, one for each of the five pages, each a PNG
# of its own.
#   cmake -DTOOL=<screenshots program> -DOUT=<folder> -P CheckPictures.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/ListPictures.cmake)
list(LENGTH names count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "one picture for each of the five pages expected, the tool lists: ${names}")
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${TOOL} "${OUT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "screenshots ${OUT} failed (${rc}):\n${err}")
endif()

file(GLOB written RELATIVE "${OUT}" "${OUT}/*")
list(SORT written)
set(expected ${names})
list(SORT expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "written: ${written}\nlisted: ${expected}")
endif()

set(digests "")
foreach(name IN LISTS names)
  set(path "${OUT}/${name}")
  file(SIZE "${path}" size)
  file(READ "${path}" signature LIMIT 8 HEX)
  if(size EQUAL 0 OR NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${name} is not a PNG picture (${size} bytes)")
  endif()
  # Each page looks different: two equal pictures mean a page did not show.
  file(SHA256 "${path}" digest)
  if(digest IN_LIST digests)
    message(FATAL_ERROR "${name} is the same picture as an earlier page")
  endif()
  list(APPEND digests ${digest})
endforeach()
