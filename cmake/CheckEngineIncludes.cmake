# Fails when an engine file includes a game header: the engine knows no game class.
# Run as: cmake -DENGINE_DIR=src/platform -P CheckEngineIncludes.cmake
file(GLOB_RECURSE files "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(shell|interaction|stations|presentation|sandbox|ads)/")
  foreach(line IN LISTS lines)
    list(APPEND bad "${f}: ${line}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "engine files include game headers:\n${text}")
endif()
