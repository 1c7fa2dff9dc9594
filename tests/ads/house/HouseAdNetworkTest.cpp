/*
 * Drives the house ad network through the engine's ad interfaces and checks its formats from
 * request to close. A load ends after its simulated time in an ad or a failure, callbacks arrive
 * on the main thread a frame after the event, and the trace file keeps the order of operations
 * that the tests compare. Ads on screen are ordinary objects found by name, which the tests close,
 * tap or measure. Tests step the engine between a cause and its callback, and those that start
 * another engine before a tap set the link hook again.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/house/HouseAdNetwork.h"
#include "ads/house/HouseAdView.h"
#include "platform/ads/AdRequestBuilder.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeAd.h"
#include "platform/ads/NativeAdLoader.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ScreenBox.h"
#include "support/TraceFile.h"

using namespace eng;

// The house network on the built resources and settings, with the test's own trace.
class HouseAdNetworkTest : public EngineTest {
 protected:
  // The base class goes first because the lines after it already need the engine. With drawing off
  // no frame places the canvases, which is why tapOn does that itself.
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    net().openLink = [this](const std::string& url) { opened.push_back(url); };
  }
  // The cast is to a reference, so it throws std::bad_cast if the engine runs another network. It
  // relies on EngineTest::gameAdNetwork having been set to HouseAdNetwork::create before the
  // engine starts.
  HouseAdNetwork& net() { return dynamic_cast<HouseAdNetwork&>(engine->ads()); }
  static AdRequest childRequest() {
    return AdRequestBuilder().AddExtra("npa", "1").TagForChildDirectedTreatment(true).Build();
  }
  std::int64_t frame() const { return engine->time().frameCount(); }
  // Steps frames until done() holds, at most `frames` of them.
  template <class F>
  bool stepUntil(F done, int frames = 600) {
    // The condition is tested before each step, so a condition that already holds costs no frame.
    // It is evaluated once more for the result, so done() must be repeatable and free of side
    // effects.
    for (int i = 0; i < frames && !done(); ++i) step();
    return done();
  }
  // The trace file is read anew on each call and holds everything since the engine's start, so
  // back() is the newest ad event and counts add up over the cases of a test that keeps its
  // engine.
  std::vector<nlohmann::json> adEvents() { return trace::only(trace::read(dir / "trace.jsonl"), "ad"); }
  std::vector<std::string> adOps(const std::string& format) {
    std::vector<std::string> ops;
    for (const auto& e : adEvents())
      if (e["format"] == format) ops.push_back(e["op"]);
    return ops;
  }
  HouseAdView* shownView(const std::string& name) {
    GameObject* root = world().Find(name);
    // Null stands both for no object of that name and for an object without the view, so a test
    // that goes on to use the view while it may be missing has to assert it.
    return root ? root->GetComponent<HouseAdView>() : nullptr;
  }
  // An interstitial whose load has been delivered.
  std::shared_ptr<InterstitialAd> loadedInterstitial() {
    auto ad = net().CreateInterstitial("unit");
    ad->LoadAd(childRequest());
    // A failed expectation here does not stop the helper: the ad is returned even if it did not
    // load, and the calling test then fails at its own checks.
    EXPECT_TRUE(stepUntil([&] { return ad->IsLoaded(); }));
    return ad;
  }
  // A finger's press and release on the middle of an object, as the input sees it (y up).
  void tapOn(const GameObject& object) {
    // Drawing is off here: place the canvases for this frame's screen as a drawn frame would.
    for (Transform* root : world().roots())
      if (auto* canvas = root->gameObject().GetComponent<Canvas>()) canvas->fit(View::current(world()));
    const Rect box = screenBox(object.transform());
    // The box has y down and the pointer y up. On a screen 720 high, a button whose middle lies 36
    // below the top is touched at 720 - 36 = 684.
    const Vec2 at{box.x + box.w / 2, engine->app().screenHeight() - (box.y + box.h / 2)};
    engine->input().pushPointer(PointerPhase::Down, 0, at);
    // The step between the two events puts press and release into different frames.
    step();
    engine->input().pushPointer(PointerPhase::Up, 0, at);
    step();
  }
  std::vector<std::string> opened;
};

// The simulation's three values are the load time in seconds, the rate of fill and a failure text.
// A rate of 0 fails with "No fill."; a text that is not empty makes the load fail with that text
// even at a rate of 1.
struct LoadCase {
  const char* name;
  HouseAdSimulation simulation;
  float loadedBy;       // seconds after the request when the outcome has come
  std::string failure;  // empty: loaded
};

TEST_F(HouseAdNetworkTest, ALoadEndsAfterItsLoadTimeWithAnAdOrTheFailureOfItsSettings) {
  const std::vector<LoadCase> cases = {
      {"fill on", {0.5f, 1, ""}, 0.5f, ""},
      {"slow", {3, 1, ""}, 3, ""},
      {"no fill", {0.5f, 0, ""}, 0.5f, "No fill."},
      {"failure text", {1, 1, "Network timed out"}, 1, "Network timed out"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    net().setSimulation(AdFormat::Interstitial, c.simulation);
    auto ad = net().CreateInterstitial("unit");
    int loaded = 0;
    std::vector<std::string> failures;
    ad->onAdLoaded = [&] { ++loaded; };
    ad->onAdFailedToLoad = [&](const std::string& m) { failures.push_back(m); };
    ad->LoadAd(childRequest());
    // The margins of a tenth of a second keep the check clear of frame boundaries: for the slow
    // case nothing may have come at 2.9 s, and the outcome must be there at 3.1 s.
    run(c.loadedBy - 0.1f);
    EXPECT_EQ(loaded + failures.size(), 0u) << "nothing before the load time";
    run(0.2f);
    EXPECT_EQ(loaded, c.failure.empty() ? 1 : 0);
    EXPECT_EQ(ad->IsLoaded(), c.failure.empty());
    EXPECT_EQ(failures, c.failure.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.failure});
  }
}

TEST_F(HouseAdNetworkTest, ARateOfFillServesSomeLoadsAndNotOthers) {
  // A load time of 0 leaves the rate of fill as the one thing that varies. Forty loads at one half
  // should serve about twenty; if the draws are even and independent, the chance of five or fewer
  // on one side is below one in a million, so the bounds leave ample room.
  net().setSimulation(AdFormat::Native, {0, 0.5f, ""});
  auto loader = net().CreateNativeAdLoader("unit");
  int loaded = 0, failed = 0;
  loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd>) { ++loaded; };
  loader->onAdFailedToLoad = [&](const std::string&) { ++failed; };
  for (int i = 0; i < 40; ++i) {
    loader->LoadAd(childRequest());
    // Two frames give each load room to end and its callback to be delivered before the next
    // begins; the sum of 40 below shows that none was lost.
    step(2);
  }
  EXPECT_EQ(loaded + failed, 40);
  EXPECT_GT(loaded, 5);
  EXPECT_GT(failed, 5);
}

TEST_F(HouseAdNetworkTest, EveryEventReachesTheMainThreadInTheFrameAfterItHappened) {
  auto ad = net().CreateRewarded("unit");
  // Frame numbers are not negative, so -1 marks an event that has not happened yet, here and in
  // the tests below.
  std::int64_t loadedFrame = -1;
  std::thread::id thread;
  ad->onAdLoaded = [&] {
    loadedFrame = frame();
    thread = std::this_thread::get_id();
  };
  ad->LoadAd(childRequest());
  ASSERT_TRUE(stepUntil([&] { return loadedFrame >= 0; }));
  EXPECT_EQ(thread, std::this_thread::get_id());
  const auto events = adEvents();
  ASSERT_EQ(events.back()["op"], "loaded");
  // The trace notes the frame in which the load ended and the callback notes the frame in which it
  // ran. A load that ends in frame 30 must be heard of in frame 31, not later and not in the same
  // frame.
  EXPECT_EQ(loadedFrame, events.back()["frame"].get<std::int64_t>() + 1);

  std::int64_t postedFrame = -1, ranFrame = -1;
  std::thread worker([&] { net().RunOnMainThread([&] { ranFrame = frame(); }); });
  // The join comes before the frame is read, so the post is known to belong to the current frame
  // and the expected difference is exactly one. It also means the worker is finished before any
  // step can run its callback.
  worker.join();
  postedFrame = frame();
  ASSERT_TRUE(stepUntil([&] { return ranFrame >= 0; }, 5));
  EXPECT_EQ(ranFrame, postedFrame + 1);
}

TEST_F(HouseAdNetworkTest, InitialisationCompletesOnTheMainThreadInTheNextFrame) {
  const std::int64_t asked = frame();
  std::int64_t done = -1;
  net().Initialize([&] { done = frame(); });
  // The callback must not run inside Initialize itself, so a caller can finish its own setup after
  // the call.
  EXPECT_EQ(done, -1);
  ASSERT_TRUE(stepUntil([&] { return done >= 0; }, 5));
  EXPECT_EQ(done, asked + 1);
}

struct TagCase {
  const char* name;
  AdRequest request;
  bool globalChildDirected;
  std::map<std::string, std::string> extras;
  bool childDirected;
  bool requestChildDirected;  // the request's own tag, apart from the configuration's
};

TEST_F(HouseAdNetworkTest, ARequestIsTracedWithItsExtrasAndTheChildDirectedTag) {
  // The effective tag is true if either the request or the configuration sets it. The middle case
  // keeps the two apart: the request's own tag is false, the configuration's is true, and the
  // trace has to show true for the result and false for the request.
  const std::vector<TagCase> cases = {
      {"child request", childRequest(), false, {{"npa", "1"}}, true, true},
      {"tag from the configuration",
       AdRequestBuilder().AddExtra("npa", "1").Build(),
       true,
       {{"npa", "1"}},
       true,
       false},
      {"untagged", AdRequest{}, false, {}, false, false},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.name);
    net().SetRequestConfiguration({c.globalChildDirected, true, {"0123456789ABCDEF0123456789ABCDEF"}});
    auto banner = net().CreateBanner("unit", net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth), AdPosition::Top);
    banner->LoadAd(c.request);
    // No step comes before this: the request is traced within LoadAd, so it is the newest ad event
    // as soon as the call returns.
    const nlohmann::json e = adEvents().back();
    EXPECT_EQ(e["op"], "request");
    EXPECT_EQ(e["format"], "banner");
    // An empty map becomes an empty JSON object, so a request without extras must be traced with
    // {} and not with null.
    EXPECT_EQ(e["extras"], nlohmann::json(c.extras));
    EXPECT_EQ(e["childDirected"], c.childDirected);
    EXPECT_EQ(e["requestChildDirected"], c.requestChildDirected);
  }
}

// The close corner is there from the start; its ring fills until the close works.
TEST_F(HouseAdNetworkTest, TheInterstitialsCloseShowsAtOnceWorksOnceItsRingIsFullAndReportsClose) {
  auto ad = loadedInterstitial();
  int opening = 0, closed = 0;
  ad->onAdOpening = [&] { ++opening; };
  ad->onAdClosed = [&] { ++closed; };
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
  HouseAdView* view = shownView("HouseInterstitial");
  ASSERT_NE(view, nullptr);
  GameObject* close = view->closeButton.get();
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->activeInHierarchy());
  ASSERT_EQ(view->closeRing.size(), 12u);
  // Counts the pieces now switched on, each true adding one. The ring has twelve, so halfway
  // through the wait about six are lit, with one either way allowed for the frame on which the
  // count is taken.
  const auto filled = [&] {
    int n = 0;
    for (const Ref<GameObject>& piece : view->closeRing) n += piece->activeSelf();
    return n;
  };
  step();
  EXPECT_EQ(opening, 1);
  EXPECT_LE(filled(), 1);
  run(HouseAdNetwork::kInterstitialCloseSeconds / 2);
  EXPECT_NEAR(filled(), 6, 1);
  // This goes straight to the method the close corner stands for, so the refusal is shown to lie
  // in the view and not in a button that is switched off.
  view->Close();  // too soon: nothing
  step(2);
  EXPECT_EQ(closed, 0);
  EXPECT_NE(world().Find("HouseInterstitial"), nullptr);
  run(HouseAdNetwork::kInterstitialCloseSeconds / 2 + 0.1f);
  EXPECT_EQ(filled(), 12);

  // Checked before the close, because the view is gone afterwards and the pointer must not be used
  // again.
  EXPECT_TRUE(view->gameObject().persistent()) << "the ad stays over a scene load";
  view->Close();
  step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world().Find("HouseInterstitial"), nullptr);
  EXPECT_EQ(adOps("interstitial"), (std::vector<std::string>{"request", "loaded", "show", "close"}));
}

TEST_F(HouseAdNetworkTest, ATapOnAHouseAdGoesToTheGamesLinkHookNotStraightOut) {
  auto ad = loadedInterstitial();
  int leaving = 0;
  ad->onAdLeavingApplication = [&] { ++leaving; };
  ad->Show();
  shownView("HouseInterstitial")->Tapped();
  step();
  ASSERT_EQ(opened.size(), 1u);
  // The first interstitial of a new network shows the catalog's first entry, so the expected link
  // can be named without reading the screen.
  EXPECT_EQ(opened[0], net().catalog().entries()[0].url);
  EXPECT_EQ(leaving, 1);
  EXPECT_TRUE(trace::only(trace::read(dir / "trace.jsonl"), "link").empty()) << "the engine opened nothing itself";
}

// Each format hands the network only the events it has a use for; a tap must still find its way.
TEST_F(HouseAdNetworkTest, ATapOnEveryFormatsCallToActionGoesToTheLinkHook) {
  // Each show function puts its ad here, so that the test's reference outlives the function and
  // lasts until the tap has been handled. The void type lets one variable hold every format and
  // still release it correctly.
  std::shared_ptr<void> keep;
  const struct {
    const char* format;
    std::function<void()> show;
    const char* target;
  } cases[] = {
      {"banner",
       [&] {
         auto banner =
             net().CreateBanner("unit", net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth), AdPosition::Top);
         banner->LoadAd(childRequest());
         keep = banner;
       },
       "HouseBanner/Strip/Action"},
      {"interstitial",
       [&] {
         auto ad = loadedInterstitial();
         ad->Show();
         keep = ad;
       },
       "HouseInterstitial/Card/Action"},
      {"rewarded",
       [&] {
         auto ad = net().CreateRewarded("unit");
         ad->LoadAd(childRequest());
         // An assertion inside a lambda leaves only the lambda. The test itself then stops at the
         // search for the target below, which finds nothing to tap.
         ASSERT_TRUE(stepUntil([&] { return ad->IsLoaded(); }));
         ad->Show();
         keep = ad;
       },
       "HouseRewarded/Card/Action"},
      {"rewarded interstitial",
       [&] {
         std::shared_ptr<RewardedInterstitialAd> ad;
         net().LoadRewardedInterstitial("unit", childRequest(),
                                        [&](std::shared_ptr<RewardedInterstitialAd> a, const std::string&) { ad = a; });
         ASSERT_TRUE(stepUntil([&] { return ad != nullptr; }));
         ad->Show([](const Reward&) {});
         keep = ad;
       },
       "HouseRewarded/Card/Action"},
      {"native",
       [&] {
         std::shared_ptr<NativeAd> ad;
         auto loader = net().CreateNativeAdLoader("unit");
         loader->onNativeAdLoaded = [&](std::shared_ptr<NativeAd> a) { ad = a; };
         loader->LoadAd(childRequest());
         ASSERT_TRUE(stepUntil([&] { return ad != nullptr; }));
         // For a native ad the game supplies the views, so the test builds its own button and
         // registers it; the other formats bring theirs along.
         GameObject* button = makeUi("CallToAction", makeCanvas(), {0, 0}, {240, 96});
         button->AddComponent<Image>();
         ad->RegisterCallToActionView(*button);
         keep = ad;
       },
       "CallToAction"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // Each format gets an engine of its own, so no earlier ad can take the tap. Drawing and the
    // link hook belong to the old engine and have to be set again.
    startEngine();
    engine->setDrawing(false);
    net().openLink = [this](const std::string& url) { opened.push_back(url); };
    opened.clear();
    c.show();
    ASSERT_TRUE(stepUntil([&] { return world().Find(c.target) != nullptr; }));
    tapOn(*world().Find(c.target));
    step(2);
    ASSERT_EQ(opened.size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so this tests the
    // prefix and leaves the game's own part of the link open.
    EXPECT_EQ(opened[0].rfind("https://play.google.com/store/apps/details?id=com.sizzle.", 0), 0u);
    // Released before the next case replaces the engine this ad was made with.
    keep.reset();
  }
}

TEST_F(HouseAdNetworkTest, AnEntryWithoutAPictureShowsItsNameAloneNotABlankSquare) {
  for (const char* prefab : {"Prefabs/HouseAds/Interstitial", "Prefabs/HouseAds/Rewarded", "Prefabs/HouseAds/Banner"}) {
    SCOPED_TRACE(prefab);
    GameObject* object = net().instantiate(prefab);
    ASSERT_NE(object, nullptr);
    HouseAdView* view = object->GetComponent<HouseAdView>();
    // The picture named here does not exist, so the art is switched off. Presenting a real entry
    // on the same view afterwards must switch it on again, since one view may show several entries
    // in turn.
    view->Present({"https://example.com/game", "Shell/MoreGames/NoSuchGame", "A Game"});
    EXPECT_FALSE(view->art->gameObject().activeSelf());
    EXPECT_EQ(view->title->text, "A Game");
    view->Present(net().catalog().entries()[0]);
    EXPECT_TRUE(view->art->gameObject().activeSelf());
    net().destroy(object);
  }
}

TEST_F(HouseAdNetworkTest, ShowingAnInterstitialThatIsNotLoadedDoesNothing) {
  auto ad = net().CreateInterstitial("unit");
  ad->Show();
  step();
  EXPECT_EQ(world().Find("HouseInterstitial"), nullptr);
  EXPECT_TRUE(adOps("interstitial").empty());
}

struct RewardCase {
  const char* name;
  float closeAt;  // seconds after the show
  int rewards;
};

TEST_F(HouseAdNetworkTest, TheRewardIsEarnedAtTheEndOfTheCountdownNeverWhenClosedEarly) {
  // The two cases around the end of the countdown lie 0.2 s before and 0.5 s after it, close
  // enough to show that the reward hangs on the full time and not on the close.
  const std::vector<RewardCase> cases = {
      {"closed at once", 0.1f, 0},
      {"closed a moment before the end", HouseAdNetwork::kRewardedSeconds - 0.2f, 0},
      {"watched to the end", HouseAdNetwork::kRewardedSeconds + 0.5f, 1},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ad = net().CreateRewarded("unit");
    int rewards = 0, closed = 0;
    ad->onUserEarnedReward = [&](const Reward& r) {
      ++rewards;
      EXPECT_GT(r.amount, 0);
    };
    ad->onAdClosed = [&] { ++closed; };
    ad->LoadAd(childRequest());
    ASSERT_TRUE(stepUntil([&] { return ad->IsLoaded(); }));
    ad->Show();
    HouseAdView* view = shownView("HouseRewarded");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->closeButton->activeSelf()) << "a child may leave a rewarded ad at any time";
    run(c.closeAt);
    view->Close();
    step(2);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(closed, 1);
  }
  const auto ops = adOps("rewarded");
  // The three cases share one engine and so one trace: 0 + 0 + 1 rewards must have been written in
  // all.
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "reward"), 1);
}

// Unlike the interstitial, which stays silent, a rewarded ad reports through its callback that it
// could not be shown, so the game can react.
TEST_F(HouseAdNetworkTest, ShowingARewardedAdThatIsNotLoadedFailsToShow) {
  auto ad = net().CreateRewarded("unit");
  std::string failure;
  ad->onAdFailedToShow = [&](const std::string& m) { failure = m; };
  ad->Show();
  step();
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(world().Find("HouseRewarded"), nullptr);
}

TEST_F(HouseAdNetworkTest, ARewardedInterstitialLoadsShowsOnceAndRewardsAtItsEnd) {
  std::shared_ptr<RewardedInterstitialAd> ad;
  net().LoadRewardedInterstitial("unit", childRequest(),
                                 [&](std::shared_ptr<RewardedInterstitialAd> a, const std::string&) { ad = a; });
  ASSERT_TRUE(stepUntil([&] { return ad != nullptr; }));
  int rewards = 0, dismissed = 0;
  std::string failure;
  ad->onAdDidDismiss = [&] { ++dismissed; };
  ad->onAdFailedToPresent = [&](const std::string& m) { failure = m; };
  ad->Show([&](const Reward&) { ++rewards; });
  run(HouseAdNetwork::kRewardedSeconds + 0.5f);
  EXPECT_EQ(rewards, 1);
  shownView("HouseRewarded")->Close();
  step(2);
  EXPECT_EQ(dismissed, 1);
  // The ad has been used up, so the second show must report a failure and leave the count of
  // rewards at 1.
  ad->Show([&](const Reward&) { ++rewards; });
  step();
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(adOps("rewarded_interstitial"), (std::vector<std::string>{"request", "loaded", "show", "reward", "close"}));
}

TEST_F(HouseAdNetworkTest, ARewardedInterstitialLoadThatFailsHandsBackItsError) {
  net().setSimulation(AdFormat::RewardedInterstitial, {0, 1, "Offline"});
  std::string error;
  // The ad is null both before the answer and in a failed answer, so a separate flag tells the two
  // apart.
  bool called = false;
  net().LoadRewardedInterstitial("unit", childRequest(),
                                 [&](std::shared_ptr<RewardedInterstitialAd> a, const std::string& e) {
                                   called = true;
                                   EXPECT_EQ(a, nullptr);
                                   error = e;
                                 });
  ASSERT_TRUE(stepUntil([&] { return called; }));
  EXPECT_EQ(error, "Offline");
}

TEST_F(HouseAdNetworkTest, AFullWidthBannerSpansTheGamesFrameNotTheBarsBesideIt) {
  struct Case {
    int width, height, bannerWidth;
  };
  // The frame gives the banner its strip, so it is that much less high and wider in canvas units.
  const Case cases[] = {{1280, 720, 1422}, {1560, 720, 1680}, {900, 900, 960}, {2560, 720, 1680}};
  for (const Case& c : cases) {
    EngineOptions options;
    options.width = c.width;
    options.height = c.height;
    startEngine(options);
    EXPECT_EQ(net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth).width, c.bannerWidth) << c.width << "x" << c.height;
  }
}

TEST_F(HouseAdNetworkTest, TheBannerIsAFullWidthStripAtTheTopThatShowsHidesAndGoes) {
  const AdSize size = net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth);
  EXPECT_EQ(size.width, 1422);
  EXPECT_GT(size.height, 0);
  // The full-width marker is passed on unresolved, so the strip has to stretch by its anchors:
  // from 0 to 1 across, with both ends at the top edge.
  auto banner = net().CreateBanner("unit", {AdSize::kFullWidth, size.height}, AdPosition::Top);
  int loaded = 0;
  banner->onAdLoaded = [&] { ++loaded; };
  banner->LoadAd(childRequest());
  ASSERT_TRUE(stepUntil([&] { return loaded == 1; }));
  GameObject* root = world().Find("HouseBanner");
  ASSERT_NE(root, nullptr);
  Transform* strip = root->transform().Find("Strip");
  EXPECT_EQ(strip->anchorMin(), (Vec2{0, 1}));
  EXPECT_EQ(strip->anchorMax(), (Vec2{1, 1}));
  EXPECT_EQ(strip->rectSize().y, size.height);

  banner->Hide();
  EXPECT_FALSE(root->activeSelf());
  banner->Show();
  EXPECT_TRUE(root->activeSelf());
  banner->Destroy();
  step();
  EXPECT_EQ(world().Find("HouseBanner"), nullptr);
  // The first show comes from the load itself, without a call. Hide and Destroy both trace a
  // dismiss, which makes two pairs of show and dismiss for one banner.
  EXPECT_EQ(adOps("banner"), (std::vector<std::string>{"request", "loaded", "show", "dismiss", "show", "dismiss"}));
}

// Two loads of one banner under way at once: whichever game it shows is the one a tap opens.
TEST_F(HouseAdNetworkTest, OverlappingBannerLoadsOpenTheGameTheyShow) {
  auto banner = net().CreateBanner("unit", net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth), AdPosition::Top);
  int loaded = 0;
  banner->onAdLoaded = [&] { ++loaded; };
  banner->LoadAd(childRequest());
  step();
  banner->LoadAd(childRequest());
  // Both loads must have landed before the tap, since the later one may change the game on the
  // strip while the link still belongs to the earlier.
  ASSERT_TRUE(stepUntil([&] { return loaded == 2; }));
  HouseAdView* view = shownView("HouseBanner");
  ASSERT_NE(view, nullptr);
  tapOn(*world().Find("HouseBanner/Strip/Action"));
  ASSERT_EQ(opened.size(), 1u);
  const auto& entries = net().catalog().entries();
  // The entry is looked up by the title on the strip, so the test holds whichever of the two loads
  // is shown.
  const auto shown =
      std::find_if(entries.begin(), entries.end(), [&](const HouseAdEntry& e) { return e.title == view->title->text; });
  ASSERT_NE(shown, entries.end());
  EXPECT_EQ(opened[0], shown->url);
}

// While a banner shows, the game's frame sits below its strip: the strip takes taps, the bars
// beside both take none, and the frame keeps the shapes the scenes are laid out for.
TEST_F(HouseAdNetworkTest, AShownBannerGetsAStripAboveTheGamesFrame) {
  // The strip takes a tenth of the height: 72 of 720, or 76.8 of 768. On the widest screen the
  // frame is 648 high and at most 21:9, so 648 * 21 / 9 = 1512 wide, and the bars are (2560 -
  // 1512) / 2 = 524 each.
  const struct {
    int width, height;
    Rect frame;  // pixels, y down
  } cases[] = {
      {1280, 720, {0, 72, 1280, 648}},
      {1024, 768, {0, 76.8f, 1024, 691.2f}},
      {2560, 720, {524, 72, 1512, 648}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EngineOptions options;
    options.width = c.width;
    options.height = c.height;
    startEngine(options);
    engine->setDrawing(false);
    net().openLink = [this](const std::string& url) { opened.push_back(url); };
    auto banner = net().CreateBanner("unit", net().AnchoredAdaptiveBannerSize(AdSize::kFullWidth), AdPosition::Top);
    banner->LoadAd(childRequest());
    ASSERT_TRUE(stepUntil([&] { return world().Find("HouseBanner") != nullptr; }));
    const View view = View::current(world());
    EXPECT_NEAR(view.frame.x, c.frame.x, 0.5f);
    EXPECT_NEAR(view.frame.y, c.frame.y, 0.5f);
    EXPECT_NEAR(view.frame.w, c.frame.w, 0.5f);
    EXPECT_NEAR(view.frame.h, c.frame.h, 0.5f);
    EXPECT_NEAR(view.strip.y, 0, 0.5f);
    EXPECT_NEAR(view.strip.h, c.frame.y, 0.5f);
    opened.clear();
    tapOn(*world().Find("HouseBanner/Strip/Action"));
    EXPECT_EQ(opened.size(), 1u) << "a tap on the strip reaches the banner";
    // The box is right only because tapOn has just fitted the canvases to this screen; with
    // drawing off nothing else has placed them.
    const Rect strip = screenBox(world().Find("HouseBanner/Strip")->transform());
    EXPECT_NEAR(strip.x, c.frame.x, 1);
    EXPECT_NEAR(strip.w, c.frame.w, 1);
    EXPECT_NEAR(strip.y + strip.h, c.frame.y, 1) << "the strip ends where the frame begins";
    banner->Hide();
    // Read without a step in between: the view follows the banner's state at once. The same holds
    // for the destroy below, which is made on a banner shown again so that it has room to give
    // back.
    EXPECT_EQ(View::current(world()).frame.h, c.height == 768 ? 768 : 720) << "a hidden banner gives the room back";
    banner->Show();
    banner->Destroy();
    EXPECT_EQ(View::current(world()).strip.h, 0);
  }
}
