# Builds the game's resources into SIZZLE_RESOURCE_DIR with one custom command per file, so that only what
# changed is rebuilt. Source formats (sound recipes, music scores) are described in tools/README.md.
#   assets/art/<path>.svg            -> <path>.webp, or <path>.jpg when opaque and smaller so, for each art
#                                       density N of SIZZLE_ART_DENSITIES: rsvg-convert at N times the SVG's
#                                       size, then tools/artpack; 1x lands in place, Nx under Nx/
#   assets/sounds/<path>.sox         -> <path>.ogg   (tools/render-sound.sh)
#   assets/sounds/<path>.score       -> <path>.ogg   (tools/score2midi, fluidsynth, tools/render-music.sh)
#   assets/scenes/*.json             -> Scenes/*.json
#   assets/prefabs/**.json           -> Prefabs/**.json
#   assets/settings.json             -> settings.json
#   assets/demo/*.json               -> Demo/*.json (the built-in player's scripts)
#   assets/aliases/*.json            -> Aliases/*.json (other names of resource paths)
#   Comic Neue Bold and Regular      -> Fonts/ComicNeue-*.otf
#   assets/locale/<code>.po          -> Locale/<code>.mo (msgfmt --check), and assets/locale/LINGUAS -> Locale/LINGUAS
#   Andika Bold, LXGW WenKai Bold    -> FontFallbacks/1-SizzleLetters-Bold.ttf, 2-SizzleHan-Bold.ttf: for the letters
#                                       Comic Neue lacks (Cyrillic, Turkish, Chinese), cut to those the translations
#                                       use (tools/subset-font.py, fonttools)

# The top-level project sets this; the default lets a scratch project include the pipeline on its own.
if(NOT SIZZLE_RESOURCE_DIR)
  set(SIZZLE_RESOURCE_DIR "${CMAKE_BINARY_DIR}/resources")
endif()
# Relative to this file, so the pipeline works whichever project includes it.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH SIZZLE_REPO_DIR)
set(SIZZLE_ASSET_DIR "${SIZZLE_REPO_DIR}/assets")
set(SIZZLE_TOOL_DIR "${SIZZLE_REPO_DIR}/tools")

find_program(SIZZLE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SIZZLE_SOX sox REQUIRED)
find_program(SIZZLE_FLUIDSYNTH fluidsynth REQUIRED)
find_program(SIZZLE_BASH bash REQUIRED)
set(SIZZLE_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH "General MIDI sound font for the music")
set(SIZZLE_FONT_DIR "/usr/share/fonts/opentype/comic-neue" CACHE PATH "Where the Comic Neue fonts are installed")
foreach(required IN ITEMS "${SIZZLE_SOUNDFONT}" "${SIZZLE_FONT_DIR}/ComicNeue-Bold.otf")
  if(NOT EXISTS "${required}")
    message(FATAL_ERROR "Asset build needs ${required}")
  endif()
endforeach()

# Which art sets the resources carry: 1 is the 1280x720 canvas's own pixels, 2 twice that.
set(SIZZLE_ART_DENSITIES "1;2" CACHE STRING "Art densities to rasterise (1 and/or 2)")

add_executable(score2midi "${SIZZLE_TOOL_DIR}/score2midi.cpp")
target_compile_features(score2midi PRIVATE cxx_std_20)

find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
if(NOT TARGET PkgConfig::TURBOJPEG)
  pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
endif()
if(NOT TARGET PkgConfig::WEBP)
  pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
endif()
add_executable(artpack "${SIZZLE_TOOL_DIR}/artpack.cpp")
target_compile_features(artpack PRIVATE cxx_std_20)
target_link_libraries(artpack PRIVATE PNG::PNG PkgConfig::TURBOJPEG PkgConfig::WEBP)

set(SIZZLE_ASSET_OUTPUTS "")

# Adds a command that makes OUTPUT from SOURCE; DEPENDS lists the tools, so a changed tool rebuilds what it made.
function(sizzle_asset source output)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "DEPENDS;COMMAND")
  cmake_path(GET output PARENT_PATH output_dir)
  cmake_path(RELATIVE_PATH output BASE_DIRECTORY "${SIZZLE_RESOURCE_DIR}" OUTPUT_VARIABLE resource)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_dir}"
    COMMAND ${ARG_COMMAND}
    DEPENDS "${source}" ${ARG_DEPENDS}
    COMMENT "Resource ${resource}"
    VERBATIM)
  set(SIZZLE_ASSET_OUTPUTS ${SIZZLE_ASSET_OUTPUTS} "${output}" PARENT_SCOPE)
endfunction()

# Copies every file that GLOB_MODE (GLOB or GLOB_RECURSE) finds for PATTERN under FROM to the same place under TO.
function(sizzle_copy glob_mode from pattern to)
  file(${glob_mode} files CONFIGURE_DEPENDS RELATIVE "${from}" "${from}/${pattern}")
  foreach(file IN LISTS files)
    sizzle_asset("${from}/${file}" "${to}/${file}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${from}/${file}" "${to}/${file}")
  endforeach()
  set(SIZZLE_ASSET_OUTPUTS ${SIZZLE_ASSET_OUTPUTS} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE "${SIZZLE_ASSET_DIR}/art" "${SIZZLE_ASSET_DIR}/art/*.svg")
foreach(density IN LISTS SIZZLE_ART_DENSITIES)
  # The 1x set lands in place; denser sets mirror its paths under a folder of their own.
  set(set_dir "${SIZZLE_RESOURCE_DIR}")
  if(NOT density EQUAL 1)
    set(set_dir "${SIZZLE_RESOURCE_DIR}/${density}x")
  endif()
  foreach(svg IN LISTS svgs)
    string(REGEX REPLACE "\\.svg$" "" base "${svg}")
    # The raster stays in the build folder: it is the command's output, whichever format artpack picks.
    set(raster "${CMAKE_BINARY_DIR}/art/${density}x/${base}.png")
    cmake_path(GET raster PARENT_PATH raster_dir)
    cmake_path(GET base PARENT_PATH base_dir)
    add_custom_command(
      OUTPUT "${raster}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${raster_dir}" "${set_dir}/${base_dir}"
      COMMAND "${SIZZLE_RSVG_CONVERT}" --zoom ${density} --format png --output "${raster}" "${SIZZLE_ASSET_DIR}/art/${svg}"
      COMMAND artpack "${raster}" "${set_dir}/${base}" ${density}
      DEPENDS "${SIZZLE_ASSET_DIR}/art/${svg}" "${SIZZLE_RSVG_CONVERT}" artpack
      COMMENT "Resource ${density}x ${base}"
      VERBATIM)
    list(APPEND SIZZLE_ASSET_OUTPUTS "${raster}")
  endforeach()
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE "${SIZZLE_ASSET_DIR}/sounds" "${SIZZLE_ASSET_DIR}/sounds/*.sox")
foreach(recipe IN LISTS recipes)
  string(REGEX REPLACE "\\.sox$" ".ogg" clip "${recipe}")
  sizzle_asset("${SIZZLE_ASSET_DIR}/sounds/${recipe}" "${SIZZLE_RESOURCE_DIR}/${clip}"
    COMMAND "${CMAKE_COMMAND}" -E env "SOX=${SIZZLE_SOX}"
            "${SIZZLE_BASH}" "${SIZZLE_TOOL_DIR}/render-sound.sh"
            "${SIZZLE_ASSET_DIR}/sounds/${recipe}" "${SIZZLE_RESOURCE_DIR}/${clip}"
    DEPENDS "${SIZZLE_TOOL_DIR}/render-sound.sh")
endforeach()

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE "${SIZZLE_ASSET_DIR}/sounds" "${SIZZLE_ASSET_DIR}/sounds/*.score")
foreach(score IN LISTS scores)
  string(REGEX REPLACE "\\.score$" ".ogg" ogg "${score}")
  sizzle_asset("${SIZZLE_ASSET_DIR}/sounds/${score}" "${SIZZLE_RESOURCE_DIR}/${ogg}"
    COMMAND "${CMAKE_COMMAND}" -E env "SOX=${SIZZLE_SOX}" "FLUIDSYNTH=${SIZZLE_FLUIDSYNTH}"
            "${SIZZLE_BASH}" "${SIZZLE_TOOL_DIR}/render-music.sh" "$<TARGET_FILE:score2midi>"
            "${SIZZLE_SOUNDFONT}" "${SIZZLE_ASSET_DIR}/sounds/${score}" "${SIZZLE_RESOURCE_DIR}/${ogg}"
    DEPENDS score2midi "${SIZZLE_TOOL_DIR}/render-music.sh" "${SIZZLE_SOUNDFONT}")
endforeach()

foreach(font IN ITEMS ComicNeue-Bold.otf ComicNeue-Regular.otf)
  sizzle_asset("${SIZZLE_FONT_DIR}/${font}" "${SIZZLE_RESOURCE_DIR}/Fonts/${font}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${SIZZLE_FONT_DIR}/${font}" "${SIZZLE_RESOURCE_DIR}/Fonts/${font}")
endforeach()

# The grown-ups' texts in each language. msgfmt checks the translations (formats, plural forms) as it
# compiles them, and the game reads its .mo files with a reader of its own.
find_program(SIZZLE_MSGFMT msgfmt REQUIRED)
find_program(SIZZLE_PYFTSUBSET pyftsubset REQUIRED)
file(STRINGS "${SIZZLE_ASSET_DIR}/locale/LINGUAS" linguas REGEX "^[^#]")
string(REPLACE " " ";" linguas "${linguas}")
set(SIZZLE_LANGUAGES "")
set(translations "")
foreach(code IN LISTS linguas)
  if(code STREQUAL "")
    continue()
  endif()
  list(APPEND SIZZLE_LANGUAGES "${code}")
  list(APPEND translations "${SIZZLE_ASSET_DIR}/locale/${code}.po")
  sizzle_asset("${SIZZLE_ASSET_DIR}/locale/${code}.po" "${SIZZLE_RESOURCE_DIR}/Locale/${code}.mo"
    COMMAND "${SIZZLE_MSGFMT}" --check -o "${SIZZLE_RESOURCE_DIR}/Locale/${code}.mo" "${SIZZLE_ASSET_DIR}/locale/${code}.po")
endforeach()
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/locale" "LINGUAS" "${SIZZLE_RESOURCE_DIR}/Locale")
# The fonts for the letters Comic Neue lacks, in the order they are tried, each with the family name
# its cut takes (a cut font may not keep the original's reserved name).
set(SIZZLE_FALLBACK_FONTS "/usr/share/fonts/truetype/andika/Andika-Bold.ttf" "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
    CACHE STRING "Fonts for the letters Comic Neue lacks, in the order they are tried")
set(fallback_names "Sizzle Letters" "Sizzle Han")
find_program(SIZZLE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)  # Debian's, which has fonttools
set(order 0)
foreach(font IN LISTS SIZZLE_FALLBACK_FONTS)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "Asset build needs ${font}")
  endif()
  list(GET fallback_names ${order} family)
  math(EXPR order "${order} + 1")
  string(REPLACE " " "" plain "${family}")
  set(cut "${SIZZLE_RESOURCE_DIR}/FontFallbacks/${order}-${plain}-Bold.ttf")
  sizzle_asset("${font}" "${cut}"
    COMMAND "${SIZZLE_PYTHON}" "${SIZZLE_TOOL_DIR}/subset-font.py" "${font}" "${cut}" "${family}" ${translations}
    DEPENDS "${SIZZLE_TOOL_DIR}/subset-font.py" ${translations})
endforeach()

sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/scenes" "*.json" "${SIZZLE_RESOURCE_DIR}/Scenes")
sizzle_copy(GLOB_RECURSE "${SIZZLE_ASSET_DIR}/prefabs" "*.json" "${SIZZLE_RESOURCE_DIR}/Prefabs")
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/demo" "*.json" "${SIZZLE_RESOURCE_DIR}/Demo")
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/aliases" "*.json" "${SIZZLE_RESOURCE_DIR}/Aliases")
# Globbed rather than tested with EXISTS so that creating the file later reconfigures the build.
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}" "settings.json" "${SIZZLE_RESOURCE_DIR}")

add_custom_target(assets ALL DEPENDS ${SIZZLE_ASSET_OUTPUTS})
