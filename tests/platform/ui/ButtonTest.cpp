/*
 * Presses, drags and releases a pointer over buttons and checks which clicks are reported and how
 * the button looks meanwhile. The fixture's button() builds a coloured picture with a button on
 * it, whose click listener adds the button's name to a shared list that the tests compare. Looks
 * are read from the button's graphic, as a tint over kBase or as a swapped sprite. A subclass with
 * emptied pointer handlers shows that the press look can be replaced while clicks still arrive.
 */
#include <gtest/gtest.h>

#include "platform/input/PointerFixture.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace eng;

namespace eng {
// Keeps the plain look and counts clicks before the button's own click, like a game's bouncing
// button does.
class QuietButton : public Button {
  ENG_COMPONENT(QuietButton)
 public:
  int ownClicks = 0;
  // With these three handlers empty the button's own press handling does not run, so its state
  // stays Normal and no tint appears.
  void OnPointerDown(PointerEvent&) override {}
  void OnPointerUp(PointerEvent&) override {}
  void OnPointerExit(PointerEvent&) override {}
  void OnPointerClick(PointerEvent& ev) override {
    ++ownClicks;
    // The listeners on onClick are reached through the base handler; without this call a click
    // would be counted here and nowhere else.
    Button::OnPointerClick(ev);
  }
};
ENG_TYPE(QuietButton, Button) {}
}  // namespace eng

namespace {
// The three colour channels differ, so a tint applied to the wrong channel, or one left in place,
// shows up in a comparison.
constexpr Color kBase{1, 0.5f, 0.25f, 1};

void expectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}
}  // namespace

class ButtonTest : public PointerFixture {
 protected:
  template <class B = Button>
  B* button(const std::string& name, Vec2 pos) {
    // The picture is 100 x 100, so buttons made 300 apart do not overlap. Its colour is set before
    // the button is added, so kBase is the colour that the tints start from.
    GameObject* go = picture(name, canvas, pos, {100, 100});
    go->GetComponent<Image>()->color = kBase;
    auto* b = go->AddComponent<B>();
    b->onClick->AddListener([this, name] { clicks.push_back(name); });
    step();
    return b;
  }
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"released on it", {10, 10}, {"Play"}},
      {"released beside it", {0, 200}, {}},
      {"released on another button", {300, 0}, {}},
  };
  button("Play", {0, 0});
  button("Other", {300, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share both buttons and the list, so clicks of the case before must be dropped.
    clicks.clear();
    press({0, 0});
    moveTo(c.releaseAt);
    release(c.releaseAt);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ButtonTest, ANonInteractableButtonNeitherClicksNorLightsUp) {
  struct Case {
    const char* name;
    std::function<void(Button*)> disable;
  };
  const Case cases[] = {
      {"interactable off", [](Button* b) { b->interactable = false; }},
      {"under a group that is not interactable",
       [](Button* b) { b->transform().parent()->gameObject().AddComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine per case keeps the CanvasGroup that the second case puts on the canvas away
    // from other cases. The canvas belonged to the old engine, so it has to be made again before
    // button() uses it.
    startEngine();
    canvas = makeCanvas();
    clicks.clear();
    Button* b = button("Play", {0, 0});
    c.disable(b);
    step();
    // The disabled tint multiplies kBase to (0.78, 0.39, 0.195) and halves its alpha; the pressed
    // tint in the next test darkens just as much but leaves alpha at 1.
    const Color disabled{kBase.r * 0.78f, kBase.g * 0.78f, kBase.b * 0.78f, 0.5f};
    expectColor(b->graphic()->color, disabled);
    tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    expectColor(b->graphic()->color, disabled);
  }
}

TEST_F(ButtonTest, PressedTintShowsWhileThePressIsOverTheButton) {
  Button* b = button("Play", {0, 0});
  const Color pressed{kBase.r * 0.78f, kBase.g * 0.78f, kBase.b * 0.78f, 1};
  press({0, 0});
  EXPECT_EQ(b->state(), Button::State::Pressed);
  expectColor(b->graphic()->color, pressed);
  moveTo({0, 200});  // dragged off: the pointer exits
  EXPECT_EQ(b->state(), Button::State::Normal);
  expectColor(b->graphic()->color, kBase);
  moveTo({0, 20});  // and back on, still held
  expectColor(b->graphic()->color, pressed);
  release({0, 20});
  expectColor(b->graphic()->color, kBase);
  // Leaving the button ended the tint but not the press, so coming back before the release still
  // counts as one click.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(ButtonTest, ColoursTheGameSetsMeanwhileOutliveTheTint) {
  Button* b = button("Play", {0, 0});
  Graphic* g = b->graphic();
  press({0, 0});
  g->setAlpha(0.3f);  // a fade running while the finger is down
  release({0, 0});
  // Taking the tint off brings back red, green and blue but keeps the alpha set during the press.
  expectColor(g->color, {kBase.r, kBase.g, kBase.b, 0.3f});

  b->interactable = false;
  step();
  g->color = {0, 1, 0, 0.9f};  // the game recolours a disabled button
  b->interactable = true;
  step();
  // Enabling the button must not bring back the colour from before it was disabled, nor scale the
  // new one by the tint.
  expectColor(g->color, {0, 1, 0, 0.9f});
}

TEST_F(ButtonTest, ASubclassCanReplaceThePointerHandling) {
  auto* b = button<QuietButton>("Quiet", {0, 0});
  press({0, 0});
  EXPECT_EQ(b->state(), Button::State::Normal);
  expectColor(b->graphic()->color, kBase);
  release({0, 0});
  EXPECT_EQ(b->ownClicks, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Quiet"}));
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteAndRestoresTheOwnOne) {
  Button* b = button("Play", {0, 0});
  auto own = Sprite::Create(nullptr, {0, 0, 10, 10});
  auto down = Sprite::Create(nullptr, {0, 0, 10, 10});
  auto* image = b->gameObject().GetComponent<Image>();
  image->sprite = own;
  b->transition = Button::Transition::SpriteSwap;
  b->pressedSprite = down;
  // Both sprites have the same rectangle and no texture, so the comparisons tell them apart by
  // pointer alone.
  press({0, 0});
  EXPECT_EQ(image->sprite, down);
  expectColor(image->color, kBase);
  release({0, 0});
  EXPECT_EQ(image->sprite, own);
}
