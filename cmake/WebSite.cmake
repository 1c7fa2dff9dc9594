# The browser's program and its site: sizzle.js, sizzle.wasm, sizzle.data (the resources, preloaded
# under /res) and the page from web/, gathered in SIZZLE_WEB_SITE.
set(SIZZLE_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the browser's site is gathered")
# -Wno-unused-private-field: the desktop's thread and time-out fields idle in the browser's stand-ins.
target_compile_options(sizzle_platform PUBLIC -fexceptions -Wno-unused-private-field)
target_link_options(sizzle-bin PRIVATE --profiling-funcs -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','callMain','ccall','UTF8ToString']" -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  # What SDL's browser audio calls from emscripten's library (a file: the names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-funcs.json"
  "--preload-file" "${SIZZLE_RESOURCE_DIR}@/res")
set_target_properties(sizzle-bin PROPERTIES SUFFIX ".js")
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
add_custom_command(TARGET sizzle-bin POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.js"
          "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.wasm" "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.data" ${WEB_PAGE_FILES}
          "${SIZZLE_WEB_SITE}"
  VERBATIM)
