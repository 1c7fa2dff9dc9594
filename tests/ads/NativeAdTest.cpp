/*
 * Checks the loading screen's native ad from both ends: some tests hand the panel a recorded ad
 * directly, the others let the ads manager and the house network supply one. The direct tests make
 * no manager, so the pictures and the registered views are the test's own. The manager's tests run
 * one second first, to give the opening request time to land, and then load a scene and count the
 * traced requests and dismisses. Table cases that count them restart the engine first, so that
 * their numbers begin afresh.
 */
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobNativeAd.h"
#include "ads/AdsManager.h"
#include "ads/AdsTest.h"
#include "platform/ads/NativeAd.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "services/Constants.h"
#include "support/ScreenBox.h"

namespace {

// An ad whose pictures the test chooses; it writes down every view registered with it.
class RecordingAd : public eng::NativeAd {
 public:
  explicit RecordingAd(std::vector<eng::TexturePtr> images) : images_(std::move(images)) {}
  std::vector<eng::TexturePtr> images() const override { return images_; }
  eng::TexturePtr icon() const override { return icon_; }
  eng::TexturePtr adChoicesIcon() const override { return choices_; }
  std::string headline() const override { return "Pizza Party"; }
  std::string body() const override { return "Bake a pizza"; }
  std::string advertiser() const override { return "Sizzle Kids Games"; }
  std::string callToAction() const override { return "Play"; }
  void RegisterImageViews(const std::vector<eng::GameObject*>& views) override {
    // One entry per view, in the order given: a single view named Image gives "image:Image", and
    // an empty list leaves no entry.
    for (eng::GameObject* view : views) record("image", *view);
  }
  void RegisterIconView(eng::GameObject& view) override { record("icon", view); }
  void RegisterAdChoicesView(eng::GameObject& view) override { record("adChoices", view); }
  void RegisterHeadlineView(eng::GameObject& view) override { record("headline", view); }
  void RegisterBodyView(eng::GameObject& view) override { record("body", view); }
  void RegisterAdvertiserView(eng::GameObject& view) override { record("advertiser", view); }
  void RegisterCallToActionView(eng::GameObject& view) override { record("callToAction", view); }
  void Destroy() override {}

  // One opaque white pixel is enough, because the tests look at which texture reached which view
  // and not at what it shows.
  static eng::TexturePtr picture() { return eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}); }
  std::vector<std::string> registered;  // "kind:object name", in order

 private:
  void record(const std::string& kind, eng::GameObject& view) { registered.push_back(kind + ":" + view.name()); }
  std::vector<eng::TexturePtr> images_;
  eng::TexturePtr icon_ = picture(), choices_ = picture();
};

class NativeAdTest : public AdsTest {
 protected:
  // The loading screen with its panel, leading back to the dish selection.
  AdmobNativeAd* loadingScreenPanel() {
    // These two are static, so a value left by an earlier test could decide where the loading
    // screen leads; both are set before the scene loads.
    Constants::sceneToLoad = "SelectionScene";
    Constants::showAdOnLoad = false;
    EXPECT_TRUE(engine->scenes().LoadSceneNow("LoadingScene"));
    return world().FindObjectOfType<AdmobNativeAd>();
  }
  // The component is there as soon as the scene is loaded, but an object of this name is found
  // only after an ad has been filled in. Finding it is therefore the sign that the panel shows.
  bool panelShown() const { return engine->world().Find("NativeAdPanel") != nullptr; }
};

TEST_F(NativeAdTest, ThePanelFillsInItsNextFrameRegistersItsSevenViewsInOrderAndNeedsAPicture) {
  // The last two cases differ: {} is a list without entries, {nullptr} a list of one entry that
  // holds no texture. A check of the list's size alone would let the second through, yet the panel
  // must stay hidden for both.
  const struct {
    const char* name;
    std::vector<eng::TexturePtr> images;
    bool shown;
  } cases[] = {
      {"a picture", {RecordingAd::picture()}, true},
      {"no picture", {}, false},
      {"an empty picture", {nullptr}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    AdmobNativeAd* panel = loadingScreenPanel();
    ASSERT_NE(panel, nullptr);
    auto ad = std::make_shared<RecordingAd>(c.images);
    panel->SetupAd(ad);
    EXPECT_FALSE(panelShown()) << "filled in the next frame, not in the call";
    step(1);
    EXPECT_EQ(panelShown(), c.shown);
    if (!c.shown) {
      // A refused ad gets no view at all, not even its headline, so registration has to wait until
      // the picture has been checked.
      EXPECT_TRUE(ad->registered.empty());
      continue;
    }
    // The vectors are compared element by element, so a swapped pair fails as well as a missing
    // one. The call to action is registered by its inner Text object, the same one that is tapped
    // in the last test.
    EXPECT_EQ(ad->registered,
              (std::vector<std::string>{"image:Image", "adChoices:AdChoices", "icon:Icon", "headline:Headline",
                                        "body:Body", "advertiser:Advertiser", "callToAction:Text"}));
    EXPECT_EQ(panel->adImage->texture, c.images.front());
    EXPECT_EQ(panel->adIcon->texture, ad->icon());
    EXPECT_EQ(panel->adChoices->texture, ad->adChoicesIcon());
    EXPECT_EQ(panel->adHeadline->text, "Pizza Party");
    EXPECT_EQ(panel->adBodyText->text, "Bake a pizza");
    EXPECT_EQ(panel->adAdvertiser->text, "Sizzle Kids Games");
    EXPECT_EQ(panel->adCallToAction->text, "Play");
    // A panel that filled itself in again on each frame would show up here: three more frames
    // would take the count from 7 to 28.
    step(3);
    EXPECT_EQ(ad->registered.size(), 7u) << "registered once per ad handed over";
  }
}

TEST_F(NativeAdTest, OnATabletThePanelIsDrawnAtThreeQuarters) {
  // The tablet differs from the phones in shape and in density: 1024 by 768 at 160 dpi is 4:3 with
  // a diagonal of 8 inches, while 1280 by 720 at 320 dpi is 16:9 and about 4.6 inches. The cases
  // do not tell which of the two decides the scale.
  const struct {
    const char* name;
    int width, height;
    float dpi, scale;
  } cases[] = {
      {"phone", 1280, 720, 320, 1},
      {"wide phone", 1560, 720, 320, 1},
      {"tablet", 1024, 768, 160, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::EngineOptions screen;
    screen.width = c.width;
    screen.height = c.height;
    screen.dpi = c.dpi;
    restart({}, screen);
    AdmobNativeAd* panel = loadingScreenPanel();
    ASSERT_NE(panel, nullptr);
    panel->SetupAd(std::make_shared<RecordingAd>(std::vector<eng::TexturePtr>{RecordingAd::picture()}));
    step(1);
    EXPECT_TRUE(panelShown());
    const eng::Vec3 scale = panel->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    EXPECT_FLOAT_EQ(scale.z, c.scale);
  }
}

TEST_F(NativeAdTest, ALoadingScreenShowsTheLoadedHouseAdAndWithdrawsItAfterItsWait) {
  makeManager();
  run(1);
  AdmobNativeAd* panel = loadingScreenPanel();
  ASSERT_NE(panel, nullptr);
  step(2);
  ASSERT_TRUE(panelShown());
  bool fromTheCatalog = false;
  // The test does not fix which catalog entry is served, so one match among all the titles is
  // enough.
  for (const auto& entry : net().catalog().entries()) fromTheCatalog |= entry.title == panel->adHeadline->text;
  EXPECT_TRUE(fromTheCatalog) << panel->adHeadline->text;
  EXPECT_NE(panel->adImage->texture, nullptr);
  EXPECT_EQ(adCount("dismiss", "native"), 0);
  // Together with the two steps above this outlasts the 4.05 s wait, so the next scene has been
  // loaded by now.
  run(4.3f);
  EXPECT_EQ(events("scene").back()["name"], "SelectionScene");
  // Withdrawn after the wait, then again by the next scene's load, which finds no ad left.
  EXPECT_EQ(adCount("dismiss", "native"), 1);
  // One request from the manager's start, one with the dismiss after the wait and one with the
  // dismiss on the next scene's load: 1 + 1 + 1 = 3. A dismiss asks for a fresh ad even when it
  // found none to destroy.
  EXPECT_EQ(adCount("request", "native"), 3);
}

// Whatever the native ad does, the loading screen keeps its 4.05 s and its next scene.
TEST_F(NativeAdTest, TheLoadingScreenKeepsItsTimeAndTargetWhateverTheNativeAdDoes) {
  // Load times count from the manager's start, one second before the loading screen comes up. A 2
  // s load lands about 1 s into the visit, while a 30 s load is still pending when the case ends
  // after some 5.3 s.
  const struct {
    const char* name;
    std::map<std::string, std::string> settings;
    bool shown;
    int destroyed;  // ads withdrawn by the dismiss after the wait
  } cases[] = {
      {"loaded", {}, true, 1},
      {"no fill", {{"adNativeFill", "off"}}, false, 0},
      {"failed", {{"adNativeFailure", "Network timed out"}}, false, 0},
      // Comes while the screen is up: not shown on this visit, destroyed after the wait.
      {"slow, in time for the wait", {{"adNativeLoadSeconds", "2"}}, false, 1},
      {"slower than the screen", {{"adNativeLoadSeconds", "30"}}, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart(c.settings);
    makeManager();
    run(1);
    const double start = engine->time().time();
    ASSERT_NE(loadingScreenPanel(), nullptr);
    run(1);
    EXPECT_EQ(panelShown(), c.shown);
    run(3.3f);
    const auto loads = events("scene");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["name"], "SelectionScene");
    // The allowance of 3.0 / 60 is 0.05 s, three frames at sixty a second, because the change of
    // scene falls on a frame and not on the exact moment.
    EXPECT_NEAR(loads[1]["t"].get<double>() - start, 4.05, 3.0 / 60);
    EXPECT_EQ(adCount("dismiss", "native"), c.destroyed);
  }
}

TEST_F(NativeAdTest, TwoDismissesInARowDestroyTheAdOnceAndRequestTwice) {
  AdsManager* manager = makeManager();
  run(1);
  ASSERT_TRUE(manager->IsNativeAdLoaded());
  const int requests = adCount("request", "native");
  manager->DismissNativeAd();
  manager->DismissNativeAd();
  EXPECT_FALSE(manager->IsNativeAdLoaded());
  // The second dismiss finds nothing to destroy and so traces no dismiss, but it still sends a
  // request that replaces the one just made.
  EXPECT_EQ(adCount("dismiss", "native"), 1);
  EXPECT_EQ(adCount("request", "native"), requests + 2);
  run(1);
  EXPECT_TRUE(manager->IsNativeAdLoaded()) << "the newest request still lands";
  EXPECT_EQ(adCount("loaded", "native"), 2) << "the first of the two requests was let go";
}

TEST_F(NativeAdTest, EveryLoadButTheLoadingScreensWithdrawsTheNativeAdAndRequestsAFreshOne) {
  const struct {
    const char* scene;
    int dismisses, requests;
  } cases[] = {{"LoadingScene", 0, 0}, {"Level", 1, 1}, {"SelectionScene", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    restart();
    makeManager();
    run(1);
    const int requests = adCount("request", "native");
    Constants::sceneToLoad = "SelectionScene";
    ASSERT_TRUE(engine->scenes().LoadSceneNow(c.scene));
    // Two frames are far shorter than the loading screen's wait, so the dismiss that ends its
    // visit does not enter the counts of the first case.
    step(2);
    EXPECT_EQ(adCount("dismiss", "native"), c.dismisses);
    EXPECT_EQ(adCount("request", "native") - requests, c.requests);
  }
}

// Only the call to action and the "about this ad" mark open the ad; a finger anywhere else on the
// card (the picture, the name, the words) opens nothing.
TEST_F(NativeAdTest, OnlyTheCallToActionAndTheAdsMarkOpenIt) {
  makeManager();
  run(1);
  std::vector<std::string> opened;
  // The hook takes the place of really opening a link and turns each opening into an entry that
  // can be counted.
  net().openLink = [&](const std::string& url) { opened.push_back(url); };
  loadingScreenPanel();
  step(2);
  ASSERT_TRUE(panelShown());
  const struct {
    const char* part;
    bool opens;
  } cases[] = {
      {"CallToAction/Text", true},
      {"AdChoices", true},
      {"ImageFrame/Image", false},
      {"Headline", false},
      {"Icon", false},
      {"Advertiser", false},
      {"Body", false},
      {"Badge", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    eng::GameObject* part = world().Find(std::string("NativeAdPanel/") + c.part);
    ASSERT_NE(part, nullptr);
    const eng::Rect box = screenBox(part->transform());
    // The box is measured with y down and the pointer with y up, so the middle is flipped: on a
    // screen 720 high, a box at y 100 with height 40 has its middle at 120 and is touched at 600.
    const eng::Vec2 at{box.x + box.w / 2, engine->app().screenHeight() - (box.y + box.h / 2)};
    opened.clear();
    engine->input().pushPointer(eng::PointerPhase::Down, 0, at);
    // Press and release go into separate frames, so that the input sees a finger held down before
    // it is lifted.
    step();
    engine->input().pushPointer(eng::PointerPhase::Up, 0, at);
    step(2);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
}

}  // namespace
