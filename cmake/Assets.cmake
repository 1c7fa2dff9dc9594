# Builds the game's resources into SIZZLE_RESOURCE_DIR with one custom command per file, so that only what
# changed is rebuilt. Source formats (sound recipes, music scores) are described in tools/README.md.
#   assets/art/<path>.svg            -> <path>.png   (rsvg-convert at twice the SVG's size)
#   assets/sounds/<path>.sox         -> <path>.wav   (tools/render-sound.sh)
#   assets/sounds/<path>.score       -> <path>.ogg   (tools/score2midi, fluidsynth, tools/render-music.sh)
#   assets/scenes/*.json             -> Scenes/*.json
#   assets/prefabs/**.json           -> Prefabs/**.json
#   assets/settings.json             -> settings.json
#   assets/demo/*.json               -> Demo/*.json (the built-in player's scripts)
#   assets/aliases/*.json            -> Aliases/*.json (other names of resource paths)
#   Comic Neue Bold and Regular      -> Fonts/ComicNeue-*.otf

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

add_executable(score2midi "${SIZZLE_TOOL_DIR}/score2midi.cpp")
target_compile_features(score2midi PRIVATE cxx_std_20)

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
foreach(svg IN LISTS svgs)
  string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
  # The SVG's width and height are canvas units; textures are twice that for sharp high-density screens.
  sizzle_asset("${SIZZLE_ASSET_DIR}/art/${svg}" "${SIZZLE_RESOURCE_DIR}/${png}"
    COMMAND "${SIZZLE_RSVG_CONVERT}" --zoom 2 --format png
            --output "${SIZZLE_RESOURCE_DIR}/${png}" "${SIZZLE_ASSET_DIR}/art/${svg}"
    DEPENDS "${SIZZLE_RSVG_CONVERT}")
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE "${SIZZLE_ASSET_DIR}/sounds" "${SIZZLE_ASSET_DIR}/sounds/*.sox")
foreach(recipe IN LISTS recipes)
  string(REGEX REPLACE "\\.sox$" ".wav" wav "${recipe}")
  sizzle_asset("${SIZZLE_ASSET_DIR}/sounds/${recipe}" "${SIZZLE_RESOURCE_DIR}/${wav}"
    COMMAND "${CMAKE_COMMAND}" -E env "SOX=${SIZZLE_SOX}"
            "${SIZZLE_BASH}" "${SIZZLE_TOOL_DIR}/render-sound.sh"
            "${SIZZLE_ASSET_DIR}/sounds/${recipe}" "${SIZZLE_RESOURCE_DIR}/${wav}"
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

sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/scenes" "*.json" "${SIZZLE_RESOURCE_DIR}/Scenes")
sizzle_copy(GLOB_RECURSE "${SIZZLE_ASSET_DIR}/prefabs" "*.json" "${SIZZLE_RESOURCE_DIR}/Prefabs")
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/demo" "*.json" "${SIZZLE_RESOURCE_DIR}/Demo")
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}/aliases" "*.json" "${SIZZLE_RESOURCE_DIR}/Aliases")
# Globbed rather than tested with EXISTS so that creating the file later reconfigures the build.
sizzle_copy(GLOB "${SIZZLE_ASSET_DIR}" "settings.json" "${SIZZLE_RESOURCE_DIR}")

add_custom_target(assets ALL DEPENDS ${SIZZLE_ASSET_OUTPUTS})
