# The site as an installable app: its page files, the manifest's icons (made from the game's icon as the desktop's
# are), the mascot of the turn-the-phone picture, and last the service worker, whose list of files
# to keep offline is made from whatever the site holds once everything else is built.
find_program(SIZZLE_RSVG_CONVERT rsvg-convert REQUIRED)
set(WEB_APP_ART "${CMAKE_BINARY_DIR}/app-art")
set(app_files)
foreach(icon IN ITEMS Icon IconMaskable)
  set(svg "${WEB_APP_ART}/${icon}.svg")
  add_custom_command(
    OUTPUT "${svg}"
    COMMAND "${CMAKE_COMMAND}" -DICON=${PROJECT_SOURCE_DIR}/assets/icon/${icon}.svg
            -DART=${PROJECT_SOURCE_DIR}/assets/art/Shell/Splash/Logo.svg -DOUT=${svg}
            -P "${PROJECT_SOURCE_DIR}/cmake/InlineIcon.cmake"
    DEPENDS "${PROJECT_SOURCE_DIR}/assets/icon/${icon}.svg" "${PROJECT_SOURCE_DIR}/assets/art/Shell/Splash/Logo.svg"
            "${PROJECT_SOURCE_DIR}/cmake/InlineIcon.cmake"
    COMMENT "App icon ${icon}"
    VERBATIM)
  set(sizes 192 512)
  set(name icon)
  if(icon STREQUAL "IconMaskable")
    set(sizes 512)
    set(name icon-maskable)
  endif()
  foreach(size IN LISTS sizes)
    set(png "${SIZZLE_WEB_SITE}/${name}-${size}.png")
    add_custom_command(
      OUTPUT "${png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${SIZZLE_WEB_SITE}"
      COMMAND "${SIZZLE_RSVG_CONVERT}" --width ${size} --height ${size} --format png --output "${png}" "${svg}"
      DEPENDS "${svg}"
      COMMENT "App icon ${name} ${size} px"
      VERBATIM)
    list(APPEND app_files "${png}")
  endforeach()
endforeach()

set(mascot_parts "${PROJECT_SOURCE_DIR}/assets/art/Station/Mascot")
add_custom_command(
  OUTPUT "${SIZZLE_WEB_SITE}/turn-mascot.svg"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${SIZZLE_WEB_SITE}"
  COMMAND "${CMAKE_COMMAND}" -DPARTS=${mascot_parts} -DOUT=${SIZZLE_WEB_SITE}/turn-mascot.svg
          -P "${PROJECT_SOURCE_DIR}/cmake/TurnPicture.cmake"
  DEPENDS "${mascot_parts}/Shadow.svg" "${mascot_parts}/ArmsDown.svg" "${mascot_parts}/Body.svg"
          "${mascot_parts}/FaceIdle.svg" "${PROJECT_SOURCE_DIR}/cmake/TurnPicture.cmake"
  COMMENT "Turn picture's mascot"
  VERBATIM)
list(APPEND app_files "${SIZZLE_WEB_SITE}/turn-mascot.svg")
add_custom_target(web-app ALL DEPENDS ${app_files})

# Always run (it hashes the site, a fraction of a second) and after every other target of the site,
# so the worker's list is the site as built, whichever steps put files there.
get_property(site_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
add_custom_target(web-service-worker ALL
  COMMAND python3 "${PROJECT_SOURCE_DIR}/tools/web/precache.py" "${SIZZLE_WEB_SITE}" "${PROJECT_SOURCE_DIR}/web/sw.js"
  COMMENT "Service worker's list of the site's files"
  VERBATIM)
foreach(target IN LISTS site_targets)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "OBJECT_LIBRARY")
    add_dependencies(web-service-worker ${target})
  endif()
endforeach()
