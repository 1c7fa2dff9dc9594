# The program's icons: the scalable one (the splash's mascot on a sunny tile, made one file), PNGs of
# it at 48 to 512 px, PNGs at 16 to 32 px from a simpler drawing that stays legible that small, all
# in the hicolor theme's layout under build/icons, and the window's own icon in the resources.

set(SIZZLE_ICON_SOURCE "${PROJECT_SOURCE_DIR}/assets/icon/Icon.svg")
set(SIZZLE_ICON_SMALL "${PROJECT_SOURCE_DIR}/assets/icon/IconSmall.svg")
set(SIZZLE_ICON_ART "${PROJECT_SOURCE_DIR}/assets/art/Shell/Splash/Logo.svg")
set(SIZZLE_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(SIZZLE_ICON_SCALABLE "${SIZZLE_ICON_DIR}/hicolor/scalable/apps/sizzle.svg")

add_custom_command(
  OUTPUT "${SIZZLE_ICON_SCALABLE}"
  COMMAND "${CMAKE_COMMAND}" -DICON=${SIZZLE_ICON_SOURCE} -DART=${SIZZLE_ICON_ART} -DOUT=${SIZZLE_ICON_SCALABLE}
          -P "${PROJECT_SOURCE_DIR}/cmake/InlineIcon.cmake"
  DEPENDS "${SIZZLE_ICON_SOURCE}" "${SIZZLE_ICON_ART}" "${PROJECT_SOURCE_DIR}/cmake/InlineIcon.cmake"
  COMMENT "Scalable icon"
  VERBATIM)
set(icons "${SIZZLE_ICON_SCALABLE}")
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  set(source "${SIZZLE_ICON_SCALABLE}")
  if(size LESS_EQUAL 32)
    set(source "${SIZZLE_ICON_SMALL}")
  endif()
  set(png "${SIZZLE_ICON_DIR}/hicolor/${size}x${size}/apps/sizzle.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${SIZZLE_ICON_DIR}/hicolor/${size}x${size}/apps"
    COMMAND "${SIZZLE_RSVG_CONVERT}" --width ${size} --height ${size} --format png --output "${png}" "${source}"
    DEPENDS "${source}" "${SIZZLE_RSVG_CONVERT}"
    COMMENT "Icon ${size} px"
    VERBATIM)
  list(APPEND icons "${png}")
endforeach()
# Window managers show it at 32 to 64 px.
set(window_icon "${SIZZLE_RESOURCE_DIR}/Icon.png")
add_custom_command(
  OUTPUT "${window_icon}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${SIZZLE_ICON_DIR}/hicolor/64x64/apps/sizzle.png" "${window_icon}"
  DEPENDS "${SIZZLE_ICON_DIR}/hicolor/64x64/apps/sizzle.png"
  COMMENT "Window icon"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${icons} "${window_icon}")
