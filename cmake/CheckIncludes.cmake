# Fails when an include points the wrong way between the folders of src/, naming each such file and
# include: the engine (platform/) includes no game header, and a game folder includes only the game
# folders below it, as the table says. Inside the runner, the frame loop (runner/loop/, what a port
# replaces) reaches neither the command line (runner/cli/) nor the harnesses (runner/harness/), and
# a harness does not reach the command line. Files at the top of src/ (main) may include anything.
# Run as: cmake -DSOURCE_DIR=src -P CheckIncludes.cmake
#
#   presentation   stations
#        |     \   /    |
#        |      \ /     |
#        |      / \     |
#      shell       interaction      sandbox
#        |              |
#       ads             |
#        |              |
#    ads/house          |
#        |              |
#     services ---------+           (services: every game folder may include it)
#        |
#   engine (platform/): every folder stands on it, and it on none of them

cmake_minimum_required(VERSION 3.25)  # for IN_LIST

# Each game folder and the game folders it may include; a new folder gets its line here.
set(may_include_services "")
set(may_include_ads/house services)
set(may_include_ads ads/house services)
set(may_include_shell ads services)
set(may_include_interaction services)
set(may_include_stations shell interaction services)
set(may_include_presentation shell interaction services)
set(may_include_sandbox "")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes.cmake needs -DSOURCE_DIR=<the src folder>")
endif()
get_filename_component(top "${SOURCE_DIR}" NAME)
file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(bad "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  get_filename_component(from "${rel}" DIRECTORY)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    get_filename_component(to "${header}" DIRECTORY)
    if(from MATCHES "^platform/runner/loop(/|$)" AND to MATCHES "^platform/runner/(cli|harness)(/|$)")
      list(APPEND bad "${top}/${rel}: ${line} (the runner's loop includes neither its command line nor its harnesses)")
      continue()
    endif()
    if(from MATCHES "^platform/runner/harness(/|$)" AND to MATCHES "^platform/runner/cli(/|$)")
      list(APPEND bad "${top}/${rel}: ${line} (a harness does not include the runner's command line)")
      continue()
    endif()
    if(to STREQUAL "" OR to STREQUAL from OR to MATCHES "^platform(/|$)")
      continue()
    endif()
    if(from MATCHES "^platform(/|$)")
      list(APPEND bad "${top}/${rel}: ${line} (the engine includes no game header)")
    elseif(NOT DEFINED may_include_${from})
      list(APPEND bad "${top}/${rel}: ${line} (the folder ${from} has no line in cmake/CheckIncludes.cmake's table)")
    elseif(NOT to IN_LIST may_include_${from})
      set(below "${may_include_${from}}")
      if(below STREQUAL "")
        set(below "no game folder")
      endif()
      string(REPLACE ";" ", " below "${below}")
      list(APPEND bad "${top}/${rel}: ${line} (${from} may include ${below}, not ${to})")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "includes that point the wrong way:\n${text}")
endif()
