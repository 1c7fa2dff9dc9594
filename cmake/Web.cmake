# The browser build: emscripten with the libraries that tools/web/build-deps.sh made from Debian's
# sources in SIZZLE_WEB_DEPS, under the names the desktop build finds them by.
set(SIZZLE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Libraries built for the browser")
set(WEB_LIB "${SIZZLE_WEB_DEPS}/lib")

# Header-only libraries from their Debian packages, seen through links so no host header else is.
set(WEB_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${WEB_HEADERS}")
foreach(dir nlohmann spdlog fmt)
  if(NOT EXISTS "${WEB_HEADERS}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${WEB_HEADERS}/${dir}" SYMBOLIC)
  endif()
endforeach()

# Stand-ins for standard headers the browser's C++ library lacks.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${SIZZLE_WEB_DEPS}/include/SDL2" "${SIZZLE_WEB_DEPS}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${WEB_LIB}/libSDL2_mixer.a" "${WEB_LIB}/libSDL2_ttf.a"
  "${WEB_LIB}/libfreetype.a" "${WEB_LIB}/libpng16.a" "${WEB_LIB}/libjpeg.a"
  "${WEB_LIB}/libz.a" "${WEB_LIB}/libSDL2.a")
add_library(PkgConfig::TURBOJPEG INTERFACE IMPORTED)
target_link_libraries(PkgConfig::TURBOJPEG INTERFACE "${WEB_LIB}/libturbojpeg.a")
add_library(PkgConfig::WEBP INTERFACE IMPORTED)
target_link_libraries(PkgConfig::WEBP INTERFACE "${WEB_LIB}/libwebp.a")
add_library(PNG::PNG INTERFACE IMPORTED)
target_link_libraries(PNG::PNG INTERFACE "${WEB_LIB}/libpng16.a" "${WEB_LIB}/libz.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${WEB_HEADERS}")
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog INTERFACE "${WEB_HEADERS}")
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# The browser has no libcurl: the connection check asks its fetch instead (net/WebClientBrowser.cpp).
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
set(SDL2_MIXER_INCLUDE_DIRS "${SIZZLE_WEB_DEPS}/include/SDL2")
