# cmake -DICON=Icon.svg -DART=Logo.svg -DOUT=sizzle.svg -P InlineIcon.cmake
# The scalable icon as one file: the art the icon names as a picture beside itself is put in its
# place, as a nested drawing on the same rectangle, so an icon theme can show it on its own.
file(READ "${ICON}" icon)
file(READ "${ART}" art)
string(REGEX MATCH "<image [^>]*xlink:href=\"[^\"]*\"[^>]*/>" image "${icon}")
if(NOT image)
  message(FATAL_ERROR "${ICON} names no picture to put in")
endif()
string(REGEX MATCH " x=\"[^\"]*\" y=\"[^\"]*\" width=\"[^\"]*\" height=\"[^\"]*\"" box "${image}")
string(REGEX MATCH "viewBox=\"[^\"]*\"" view "${art}")
string(REGEX REPLACE "<svg [^>]*>" "<svg${box} ${view}>" art "${art}")
string(REPLACE "${image}" "${art}" icon "${icon}")
string(REPLACE "; Logo.svg is the splash art, copied beside this file by the build." "." icon "${icon}")
file(WRITE "${OUT}" "${icon}")
