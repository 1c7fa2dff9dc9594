# The Debian package (`cpack -G DEB`, or `./sizzle package`): the program in bin/, its resources in
# share/sizzle/resources (where the program looks first, relative to itself), a desktop entry and
# the icon at the usual sizes in the hicolor theme. Needs the resources built (SIZZLE_BUILD_ASSETS).

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH SIZZLE_REPO_DIR)
set(SIZZLE_ICON_SOURCE "${SIZZLE_REPO_DIR}/assets/icon/Icon.svg")
set(SIZZLE_ICON_ART "${SIZZLE_REPO_DIR}/assets/art/Shell/Splash/Logo.svg")
set(SIZZLE_ICON_DIR "${CMAKE_BINARY_DIR}/icons")

# The icon draws the splash's mascot, which it names as a file beside itself.
add_custom_command(
  OUTPUT "${SIZZLE_ICON_DIR}/Icon.svg" "${SIZZLE_ICON_DIR}/Logo.svg"
  COMMAND "${CMAKE_COMMAND}" -E copy "${SIZZLE_ICON_SOURCE}" "${SIZZLE_ICON_ART}" "${SIZZLE_ICON_DIR}"
  DEPENDS "${SIZZLE_ICON_SOURCE}" "${SIZZLE_ICON_ART}"
  COMMENT "Icon art"
  VERBATIM)
set(icons "")
foreach(size IN ITEMS 48 64 128 256 512)
  set(png "${SIZZLE_ICON_DIR}/hicolor/${size}x${size}/apps/sizzle.png")
  add_custom_command(
    OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${SIZZLE_ICON_DIR}/hicolor/${size}x${size}/apps"
    COMMAND "${SIZZLE_RSVG_CONVERT}" --width ${size} --height ${size} --format png --output "${png}"
            "${SIZZLE_ICON_DIR}/Icon.svg"
    DEPENDS "${SIZZLE_ICON_DIR}/Icon.svg" "${SIZZLE_ICON_DIR}/Logo.svg" "${SIZZLE_RSVG_CONVERT}"
    COMMENT "Icon ${size} px"
    VERBATIM)
  list(APPEND icons "${png}")
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

install(TARGETS sizzle-bin RUNTIME DESTINATION bin)
install(DIRECTORY "${SIZZLE_RESOURCE_DIR}/" DESTINATION share/sizzle/resources)
install(FILES "${SIZZLE_REPO_DIR}/assets/icon/sizzle.desktop" DESTINATION share/applications)
install(DIRECTORY "${SIZZLE_ICON_DIR}/hicolor" DESTINATION share/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizzle)
set(CPACK_PACKAGE_VENDOR "Sizzle")
set(CPACK_PACKAGE_CONTACT "Sizzle <sizzle@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Barbecue cooking game for children of about 3 to 7")
set(CPACK_PACKAGE_DESCRIPTION
    "A child picks a steak, a burger, a chicken sandwich or a drumstick and cooks it station by station with a finger or the mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # sizzle_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries' packages, as dpkg-shlibdeps finds them
# The sound mixer and libcurl are opened at run time (src/platform/audio/Mixer.h,
# src/platform/net/WebClient.cpp), so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4")
set(CPACK_STRIP_FILES ON)
include(CPack)
