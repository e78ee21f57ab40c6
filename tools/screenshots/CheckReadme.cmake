# Checks that README.md links exactly the pictures that the screenshots tool
# writes into docs/: none missing, none left over from an older set.
#   cmake -DTOOL=<screenshots program> -DREADME=<README.md> -P CheckReadme.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/ListPictures.cmake)
set(expected "")
foreach(name IN LISTS names)
  list(APPEND expected "docs/${name}")
endforeach()
list(SORT expected)

file(READ "${README}" text)
string(REGEX MATCHALL "docs/[A-Za-z0-9_@.-]+\\.png" links "${text}")
list(REMOVE_DUPLICATES links)
list(SORT links)
if(NOT links STREQUAL expected)
  message(FATAL_ERROR "README links: ${links}\nthe tool writes: ${expected}")
endif()
