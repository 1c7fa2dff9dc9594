/*
 * Turns a local rectangle into a screen quad on the draw list, leaving out quads that are fully
 * transparent or masked off.
 */
#pragma once
#include <algorithm>

#include "platform/render/DrawList.h"

namespace eng {

// Appends a quad covering `local` (in the context's local units) with the given source pixels.
inline void pushQuad(DrawContext& ctx, const std::shared_ptr<Texture>& tex, Rect source, Rect local, Color color) {
  if (!ctx.list) return;
  Quad q;
  q.texture = tex;
  q.source = source;
  q.color = {color.r, color.g, color.b, color.a * ctx.alpha};
  if (q.color.a <= 0) return;
  // The corners go round from upper left to lower left, with local y pointing up.
  q.corners[0] = ctx.toScreen.apply(Vec2{local.x, local.y + local.h});
  q.corners[1] = ctx.toScreen.apply(Vec2{local.x + local.w, local.y + local.h});
  q.corners[2] = ctx.toScreen.apply(Vec2{local.x + local.w, local.y});
  q.corners[3] = ctx.toScreen.apply(Vec2{local.x, local.y});
  if (ctx.clipped) {
    // The mask test uses the quad's bounding box, so a rotated quad may be kept although it misses
    // the mask; its clip still applies.
    Vec2 lo = q.corners[0], hi = q.corners[0];
    for (const Vec2& p : q.corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect& c = ctx.clip;
    if (c.w <= 0 || c.h <= 0 || hi.x <= c.x || lo.x >= c.x + c.w || hi.y <= c.y || lo.y >= c.y + c.h)
      return;  // wholly masked off
    q.clipped = true;
    q.clip = c;
  }
  ctx.list->quads.push_back(q);
}

}  // namespace eng
