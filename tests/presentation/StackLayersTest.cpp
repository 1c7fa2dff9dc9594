// The stacking scenes as built, read from the pictures themselves: whatever the order of the
// layers, each shows its own front edge under the one above it, and the newest one under the top.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "presentation/DecorationItem.h"
#include "presentation/StackingScene.h"
#include "shell/ShellTest.h"

namespace {

struct Dish {
  std::string scene, bottom, top, patty;
};

class StackLayersTest : public ShellTest, public ::testing::WithParamInterface<Dish> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(engine->scenes().LoadSceneNow(GetParam().scene));
    step();
    stack = &world().Find("Stack")->transform();
    stacking = world().Find("SceneManager")->GetComponent<StackingScene>();
  }
  eng::Transform* canvasChild(const std::string& name) { return world().Find("Canvas")->transform().Find(name); }
  // Adds a layer of this kind: "P" for the patty, else a category's sub-item n.
  void add(const std::string& kind, int n) {
    if (kind == "P") stacking->AddPattyClicked();
    else canvasChild(kind)->gameObject().GetComponent<DecorationItem>()->ApplyItem(n);
    step();
  }
  // The lowest opaque point of a layer's picture, at this fraction of its width, in the stack's
  // units: the front of its underside there.
  float underside(const eng::Transform& layer, float across) const {
    const eng::Image* image = layer.gameObject().GetComponent<eng::Image>();
    const eng::Rect px = image->sprite->pixels();
    image->sprite->texture()->read();  // a layer not drawn yet holds no pixels
    SDL_Surface* s = image->sprite->texture()->surface();
    const int x = static_cast<int>(px.x + px.w * across);
    const eng::Vec2 size = layer.rectSize();
    for (int row = static_cast<int>(px.y + px.h) - 1; row >= static_cast<int>(px.y); --row) {
      const auto* pixel = static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
      if (pixel[3] > 128) {
        const float fromBottom = (px.y + px.h - 1 - row) * size.y / px.h;
        return layer.localPosition().y - layer.pivot().y * size.y + fromBottom;
      }
    }
    return 1e9f;
  }
  // How much of `lower`'s front shows under `upper`, across its middle half: the third most of
  // eleven columns from a quarter to three quarters across, so that it shows over a width and
  // not at one point (a cheese shows its front corner and drip, its sides go under the next).
  float shows(const eng::Transform& lower, const eng::Transform& upper) const {
    std::vector<float> out;
    for (int i = 0; i <= 10; ++i) {
      const float across = 0.25f + 0.05f * static_cast<float>(i);
      out.push_back(underside(upper, across) - underside(lower, across));
    }
    std::sort(out.begin(), out.end(), std::greater<>());
    return out[2];
  }
  eng::Transform& newest() const { return *stack->GetChild(stack->childCount() - 2); }

  eng::Transform* stack = nullptr;
  StackingScene* stacking = nullptr;
};

TEST_P(StackLayersTest, EveryLayerShowsItsFrontUnderTheNextInEveryOrder) {
  const Dish& d = GetParam();
  const eng::Transform& bottom = *stack->Find(d.bottom);
  const eng::Transform& top = *stack->Find(d.top);
  const std::vector<std::string> kinds{"P", "Lettuce", "Tomato", "Cheese", "Onion", "Pickles"};
  constexpr float kLeast = 10;  // canvas units of the stack: 5 pixels or more on the plate
  int variant = 0;
  for (const std::string& a : kinds)
    for (const std::string& b : kinds) {
      const std::string pair = a + " under " + b;
      add(a, 1 + variant++ % 3);
      const eng::Transform& lower = newest();
      EXPECT_GE(shows(bottom, lower), kLeast) << d.bottom << " under " << a;
      EXPECT_GE(shows(lower, top), kLeast) << a << " under the top";
      add(b, 1 + variant++ % 3);
      EXPECT_GE(shows(lower, newest()), kLeast) << pair;
      EXPECT_GE(shows(newest(), top), kLeast) << b << " under the top, over " << a;
      stacking->UndoClicked();
      stacking->UndoClicked();
      step();
      ASSERT_EQ(stacking->AddedLayers(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, StackLayersTest,
                         ::testing::Values(Dish{"BurgerStackingScene", "BottomBun", "BunTop", "Patty"},
                                           Dish{"SandwichStackingScene", "BottomBread", "TopBread", "Chicken"}),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
