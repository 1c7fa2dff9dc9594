# The browser's program and its site: sizzle.js, sizzle.wasm, the page from web/ and the resources
# in bundles under res/ (tools/web/bundle.py: the first scenes' before the game starts, each further
# scene's when the game first asks, each split by art set), gathered in SIZZLE_WEB_SITE.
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
# sw.js is the service worker's template: its build step writes the site's own (cmake/WebApp.cmake).
list(FILTER WEB_PAGE_FILES EXCLUDE REGEX "/sw\\.js$")
add_custom_command(TARGET sizzle-bin POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.js"
          "$<TARGET_FILE_DIR:sizzle-bin>/sizzle.wasm" "${SIZZLE_WEB_SITE}"
  VERBATIM)
# The page's own files follow their sources without a link of the program.
set(WEB_PAGE_COPIES "")
foreach(page_file ${WEB_PAGE_FILES})
  get_filename_component(page_name "${page_file}" NAME)
  add_custom_command(OUTPUT "${SIZZLE_WEB_SITE}/${page_name}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${page_file}" "${SIZZLE_WEB_SITE}/${page_name}"
    DEPENDS "${page_file}" VERBATIM)
  list(APPEND WEB_PAGE_COPIES "${SIZZLE_WEB_SITE}/${page_name}")
endforeach()

# What each scene needs comes from the desktop build's own reader of scene files.
get_filename_component(SIZZLE_DESKTOP_BUILD "${SIZZLE_RESOURCE_DIR}" DIRECTORY)
set(SIZZLE_SCENE_FILES_TOOL "${SIZZLE_DESKTOP_BUILD}/src/sizzle_scene_files" CACHE FILEPATH
    "The desktop build's lister of the files each scene needs")
# Shown before the first loading screen is over: their files come before the game starts.
set(WEB_START_SCENES "SplashScene,MainMenuScene,LoadingScene")
# The dishes follow the main menu with no loading screen between: fetched as soon as the game runs.
set(WEB_SOON_SCENES "SelectionScene")
file(GLOB_RECURSE WEB_RESOURCES CONFIGURE_DEPENDS "${SIZZLE_RESOURCE_DIR}/*")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/scene-files.json"
  COMMAND "${SIZZLE_SCENE_FILES_TOOL}" "${SIZZLE_RESOURCE_DIR}" "${CMAKE_BINARY_DIR}/scene-files.json"
  DEPENDS ${WEB_RESOURCES} "${SIZZLE_SCENE_FILES_TOOL}" VERBATIM)
# The manifest records the program's sizes too (the page's bar counts them): made after each link.
add_custom_command(OUTPUT "${SIZZLE_WEB_SITE}/res/files.json"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/tools/web/bundle.py" "${SIZZLE_RESOURCE_DIR}"
          "${CMAKE_BINARY_DIR}/scene-files.json" "${SIZZLE_WEB_SITE}" "${WEB_START_SCENES}" "${WEB_SOON_SCENES}"
  DEPENDS sizzle-bin "${CMAKE_BINARY_DIR}/scene-files.json" "${PROJECT_SOURCE_DIR}/tools/web/bundle.py" ${WEB_RESOURCES}
  VERBATIM)
add_custom_target(web-resources ALL DEPENDS "${SIZZLE_WEB_SITE}/res/files.json" ${WEB_PAGE_COPIES})
