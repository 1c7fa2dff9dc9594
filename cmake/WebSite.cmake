# The browser's program and its site: sizzle.js, sizzle.wasm, the resources in two packages that
# the page preloads under /res (sizzle-base: all but the 2x art; sizzle-2x: the 2x art, fetched only
# for a screen that shows it) and the page from web/, gathered in SIZZLE_WEB_SITE.
set(SIZZLE_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the browser's site is gathered")
# -Wno-unused-private-field: the desktop's thread and time-out fields idle in the browser's stand-ins.
target_compile_options(sizzle_platform PUBLIC -fexceptions -Wno-unused-private-field)
target_link_options(sizzle-bin PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','ccall','UTF8ToString']" -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  # What SDL's browser audio calls from emscripten's library (a file: the names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-funcs.json")
set_target_properties(sizzle-bin PROPERTIES SUFFIX ".js")
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
add_custom_command(TARGET sizzle-bin POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.js"
          "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.wasm" ${WEB_PAGE_FILES}
          "${SIZZLE_WEB_SITE}"
  VERBATIM)

set(WEB_PACKAGER python3 /usr/share/emscripten/tools/file_packager.py)
file(GLOB_RECURSE WEB_RESOURCES CONFIGURE_DEPENDS "${SIZZLE_RESOURCE_DIR}/*")
add_custom_command(OUTPUT "${SIZZLE_WEB_SITE}/sizzle-base.data" "${SIZZLE_WEB_SITE}/sizzle-base.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND ${WEB_PACKAGER} "${SIZZLE_WEB_SITE}/sizzle-base.data" --preload "${SIZZLE_RESOURCE_DIR}@/res"
          --exclude "${SIZZLE_RESOURCE_DIR}/2x" --js-output=${SIZZLE_WEB_SITE}/sizzle-base.js --no-node
  DEPENDS ${WEB_RESOURCES} WORKING_DIRECTORY "${SIZZLE_WEB_SITE}" VERBATIM)
add_custom_command(OUTPUT "${SIZZLE_WEB_SITE}/sizzle-2x.data" "${SIZZLE_WEB_SITE}/sizzle-2x.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND ${WEB_PACKAGER} "${SIZZLE_WEB_SITE}/sizzle-2x.data" --preload "${SIZZLE_RESOURCE_DIR}/2x@/res/2x"
          --js-output=${SIZZLE_WEB_SITE}/sizzle-2x.js --no-node
  DEPENDS ${WEB_RESOURCES} WORKING_DIRECTORY "${SIZZLE_WEB_SITE}" VERBATIM)
add_custom_target(web-resources ALL DEPENDS "${SIZZLE_WEB_SITE}/sizzle-base.data" "${SIZZLE_WEB_SITE}/sizzle-2x.data")
