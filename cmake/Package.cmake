# The Debian packages (`cpack -G DEB`, or `./sizzle package`): `sizzle`, the program in games/ with
# its man page, desktop entry and AppStream metadata, and `sizzle-data` (Architecture: all), the
# resources in share/sizzle/resources (where the program looks, relative to itself) and the icons.
# Needs the resources built (SIZZLE_BUILD_ASSETS). A packager sets SIZZLE_MAINTAINER to themselves.

set(SIZZLE_MAINTAINER "The Sizzle developers <sizzle@example.com>"
    CACHE STRING "The packages' Maintainer field and the changelog's signature: Name <address>")
set(SIZZLE_APP_ID "com.sizzle.bbq" CACHE STRING "The AppStream id (the game's id on Android too)")
set(SIZZLE_HOMEPAGE "https://www.example.com/sizzle" CACHE STRING "The game's home page")
set(SIZZLE_SCREENSHOT_URL "${SIZZLE_HOMEPAGE}/screenshots"
    CACHE STRING "Where the pictures in build/screenshots are published, for the AppStream metadata")
set(SIZZLE_RELEASE_DATE "2027-01-02" CACHE STRING "This version's release date, YYYY-MM-DD")

find_program(SIZZLE_HELP2MAN help2man REQUIRED)
find_program(SIZZLE_GZIP gzip REQUIRED)
find_program(SIZZLE_MSGFMT msgfmt REQUIRED)
include(cmake/Icons.cmake)

set(meta "${CMAKE_BINARY_DIR}/packaging")
execute_process(COMMAND date -u -R -d "${SIZZLE_RELEASE_DATE}" OUTPUT_VARIABLE SIZZLE_RELEASE_DATE_RFC
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/changelog.in "${meta}/changelog" @ONLY)
configure_file(packaging/sizzle.metainfo.xml.in "${meta}/${SIZZLE_APP_ID}.metainfo.xml" @ONLY)

# The translations in po/ (the languages listed in po/LINGUAS) go into the desktop entry and the metadata;
# the name stays "Sizzle" in every language.
set(desktop "${meta}/sizzle.desktop")
set(metainfo "${meta}/metainfo/${SIZZLE_APP_ID}.metainfo.xml")
file(GLOB translations CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/po/*.po")
add_custom_command(
  OUTPUT "${desktop}" "${metainfo}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${meta}/metainfo"
  COMMAND "${SIZZLE_MSGFMT}" --desktop -d "${PROJECT_SOURCE_DIR}/po" --keyword= --keyword=GenericName --keyword=Comment
          --keyword=Keywords
          --template "${PROJECT_SOURCE_DIR}/assets/icon/sizzle.desktop" -o "${desktop}"
  COMMAND "${SIZZLE_MSGFMT}" --xml -d "${PROJECT_SOURCE_DIR}/po" --template "${meta}/${SIZZLE_APP_ID}.metainfo.xml"
          -o "${metainfo}"
  DEPENDS "${PROJECT_SOURCE_DIR}/assets/icon/sizzle.desktop" "${meta}/${SIZZLE_APP_ID}.metainfo.xml"
          "${PROJECT_SOURCE_DIR}/po/LINGUAS" ${translations}
  COMMENT "Desktop entry and AppStream metadata with their translations"
  VERBATIM)

# The man page is the program's own --help and --version, so it never says other than the program.
set(manpage "${meta}/sizzle.6")
add_custom_command(
  OUTPUT "${manpage}.gz" "${meta}/changelog.gz"
  COMMAND "${SIZZLE_HELP2MAN}" --no-info --section 6 --name "barbecue cooking game for young children"
          --output "${manpage}" "$<TARGET_FILE:sizzle-bin>"
  COMMAND "${SIZZLE_GZIP}" -9nf "${manpage}"
  COMMAND "${SIZZLE_GZIP}" -9nkf "${meta}/changelog"
  DEPENDS sizzle-bin "${meta}/changelog"
  COMMENT "Man page"
  VERBATIM)

# The AppStream screenshots, played by the program from the build's own script.
set(shots "${CMAKE_BINARY_DIR}/screenshots")
add_custom_command(
  OUTPUT "${shots}/menu.png" "${shots}/selection.png" "${shots}/grill.png"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${shots}"
  COMMAND "${CMAKE_COMMAND}" -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$<TARGET_FILE:sizzle-bin>" run
          --headless --size 1280x720 --seed 1 --lang en --prefs "${shots}/prefs.json" --snapshots "${shots}"
          --script "${PROJECT_SOURCE_DIR}/packaging/screenshots.json"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${shots}/prefs.json"
  DEPENDS sizzle-bin "${PROJECT_SOURCE_DIR}/packaging/screenshots.json"
  WORKING_DIRECTORY "${shots}"
  COMMENT "Screenshots"
  VERBATIM)
add_custom_target(package-metadata ALL DEPENDS "${desktop}" "${metainfo}" "${manpage}.gz" "${meta}/changelog.gz"
                                              "${shots}/menu.png" "${shots}/selection.png" "${shots}/grill.png")

# The fonts are fonts-comic-neue's, found through a link where the resources keep them.
set(links "${meta}/links")
file(MAKE_DIRECTORY "${links}")
file(CREATE_LINK ../../fonts/opentype/comic-neue "${links}/Fonts" SYMBOLIC)

install(TARGETS sizzle-bin RUNTIME DESTINATION games COMPONENT game)
# As Debian strips a program: the compilers' notes go too.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/sizzle\" COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT game)
install(FILES "${manpage}.gz" DESTINATION share/man/man6 COMPONENT game)
install(FILES "${desktop}" DESTINATION share/applications COMPONENT game)
install(FILES "${metainfo}" DESTINATION share/metainfo COMPONENT game)
install(DIRECTORY "${SIZZLE_RESOURCE_DIR}/" DESTINATION share/sizzle/resources COMPONENT data
        PATTERN Fonts EXCLUDE)
install(FILES "${links}/Fonts" DESTINATION share/sizzle/resources COMPONENT data)
install(DIRECTORY "${SIZZLE_ICON_DIR}/hicolor" DESTINATION share/icons COMPONENT data)
foreach(component IN ITEMS game data)
  set(doc share/doc/sizzle)
  if(component STREQUAL data)
    set(doc share/doc/sizzle-data)
  endif()
  install(FILES packaging/copyright "${meta}/changelog.gz" DESTINATION ${doc} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizzle)
set(CPACK_PACKAGE_VENDOR "The Sizzle developers")
set(CPACK_PACKAGE_CONTACT "${SIZZLE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # sizzle_<version>_<arch>.deb, sizzle-data_<version>_all.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SIZZLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SIZZLE_HOMEPAGE}")
string(CONCAT about
       "A touch-screen barbecue game for children of about 3 to 7: the child picks a\n"
       "steak, a burger, a chicken sandwich or a drumstick and cooks it station by\n"
       "station with a finger or the mouse (hammering, seasoning, shaping the patty,\n"
       "grilling and flipping, stacking toppings, plating) and saves a snapshot of\n"
       "the party table. Links out of the game sit behind a grown-ups' gate.")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME sizzle)
set(CPACK_DEBIAN_GAME_DESCRIPTION "barbecue cooking game for young children\n${about}")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)  # the libraries' packages, as dpkg-shlibdeps finds them
# The sound mixer and libcurl are opened at run time (src/platform/audio/Mixer.h,
# src/platform/net/WebClient.cpp), so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "sizzle-data (= ${PROJECT_VERSION}), libsdl2-mixer-2.0-0, libcurl4")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME sizzle-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "barbecue cooking game for young children - data\n${about}\n\nThis package holds the pictures, sounds, music and scenes.")
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)
