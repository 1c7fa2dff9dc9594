#pragma once
#include "platform/core/Math.h"

namespace eng {

struct DrawList;
struct View;

// The colour of the bars beside the game's frame: the scene's own background, leaning toward the
// art's outline brown so the frame's edge reads as an edge and not as part of the scene.
Color barColour(Color background);

// Adds flat quads over the parts of the screen outside the view's frame (none when the frame
// fills the screen). They come last, so nothing the scene draws past its frame shows.
void addFrameBars(DrawList& list, const View& view, Color colour);

}  // namespace eng
