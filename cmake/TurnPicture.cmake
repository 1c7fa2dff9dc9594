# cmake -DPARTS=Mascot/ -DOUT=turn-mascot.svg -P TurnPicture.cmake
# The station mascot at rest as one picture, for the page's turn-the-phone screen: its shadow, arms,
# body and idle face laid on one another as the Mascot template lays them (128 x 124 units).
set(layers Shadow ArmsDown Body FaceIdle)
# The figure's parts share one 320 x 310 frame; the shadow is 92 x 18 units at 4 units up, centred.
set(box_ArmsDown " x=\"120\" y=\"0\" width=\"320\" height=\"310\"")
set(box_Body "${box_ArmsDown}")
set(box_FaceIdle "${box_ArmsDown}")
set(box_Shadow " x=\"165\" y=\"255\" width=\"230\" height=\"45\"")
set(picture "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"310\" viewBox=\"120 0 320 310\">\n")
foreach(layer IN LISTS layers)
  file(READ "${PARTS}/${layer}.svg" art)
  string(REGEX MATCH "viewBox=\"[^\"]*\"" view "${art}")
  string(REGEX REPLACE "<svg [^>]*>" "<svg${box_${layer}} ${view}>" art "${art}")
  string(APPEND picture "${art}")
endforeach()
string(APPEND picture "</svg>\n")
file(WRITE "${OUT}" "${picture}")
