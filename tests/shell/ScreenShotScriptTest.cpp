/*
 * Drives ScreenShotScript in a headless engine, with the objects built by hand for most tests and
 * taken from the built resources for the last two. A press hides the panel, the next step captures
 * the frame and shows the panel with it, and a background job writes the file, whose outcome is
 * read back from the trace. Tests that look at files or their events therefore press, step and
 * call finishBackgroundJobs, in that order. The snapshot folder and the clock are set by the
 * fixture, so that file names can be written out in full. Closing by the cross has to undo what a
 * capture leaves behind: the pause, the texture and the picture's sprite.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/image/PixelSprite.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/GrownUp.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "services/ShowToast.h"
#include "shell/ScreenShotScript.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;
namespace fs = std::filesystem;

// A small headless screen, a fixed clock of 5 March 2024 at 14:07:09 and the snapshot panel.
class ScreenShotScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    restartWithSnapshots(dir / "snapshots");
  }
  // Starts a new engine and builds everything in it again, so panel, picture and shot are
  // replaced, and pointers a test took before the call must not be used after it. A test calls it
  // again when it needs another folder or screen size.
  void restartWithSnapshots(const fs::path& folder, int width = 64, int height = 36) {
    EngineOptions options;
    options.snapshotsDir = folder.string();
    options.width = width;
    options.height = height;
    startEngine(options);
    snapshots = folder;
    makeSfxObject(world());
    world().CreateObject("Toast")->AddComponent<ShowToast>();
    GameObject* canvas = makeCanvas();
    GameObject* root = makeUi("Snapshot", canvas);
    panel = makeUi("SnapshotPanel", root);
    picture = makeUi("Picture", panel)->AddComponent<Image>();
    // Hidden before the script is added, so a panel found active later was shown by a capture.
    panel->SetActive(false);
    shot = root->AddComponent<ScreenShotScript>();
    shot->stuff = panel;
    shot->snapShot = picture;
    shot->cameraSound = AudioClip::silent("Test/shutter", 5);
    // std::tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024. Every
    // capture gets this same second, which is what makes the names in the tests collide on
    // purpose.
    shot->clock = [] {
      std::tm t{};
      t.tm_year = 2024 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 5;
      t.tm_hour = 14;
      t.tm_min = 7;
      t.tm_sec = 9;
      return t;
    };
    // One frame for the new components to start before a test presses anything.
    step();
  }
  std::vector<nlohmann::json> events(const std::string& ev) const {
    return trace::only(trace::read(dir / "trace.jsonl"), ev);
  }
  // With the error code, a folder that doesn't exist gives an empty list instead of an exception.
  // The order of a directory listing is unspecified, so a test expecting more than one file sorts
  // the result first.
  std::vector<fs::path> files() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(snapshots, ec)) out.push_back(e.path());
    return out;
  }
  // A file that can't be opened gives an empty vector, so callers assert the size before they
  // index into it.
  static std::vector<unsigned char> bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  float timeScale() { return engine->time().timeScale(); }

  fs::path snapshots;
  GameObject* panel = nullptr;
  Image* picture = nullptr;
  ScreenShotScript* shot = nullptr;
};

TEST_F(ScreenShotScriptTest, FileNameIsBBQThenMonthDayYearHourMinuteSecond) {
  // Every part is padded to its full width: month 3 and day 5 become 0305, and midnight becomes
  // 000000. Without the padding two different times could share a name.
  const struct {
    int year, month, day, hour, minute, second;
    const char* name;
  } cases[] = {{2024, 3, 5, 14, 7, 9, "BBQ03052024140709.png"},
               {1999, 12, 31, 23, 59, 59, "BBQ12311999235959.png"},
               {2025, 1, 1, 0, 0, 0, "BBQ01012025000000.png"}};
  for (const auto& c : cases) {
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    // FileName is called on the class with the time passed in, so this test needs neither a
    // capture nor the fixture's clock.
    EXPECT_EQ(ScreenShotScript::FileName(t), c.name);
  }
}

TEST_F(ScreenShotScriptTest, ACaptureShowsThePanelAndSavesAJpegThatIsAnnouncedAndOpensNothing) {
  shot->ScreenshotButtonClicked();
  EXPECT_FALSE(panel->activeSelf());  // out of the picture in the press frame
  step();
  EXPECT_TRUE(panel->activeSelf());
  ASSERT_NE(shot->screenShot(), nullptr);
  EXPECT_EQ(shot->screenShot()->width(), 64);
  EXPECT_EQ(shot->screenShot()->height(), 36);
  ASSERT_NE(picture->sprite, nullptr);
  // The picture shows the captured texture itself and not a copy, which is why dropping a capture
  // must clear the sprite as well.
  EXPECT_EQ(picture->sprite->texture(), shot->screenShot());
  finishBackgroundJobs();

  const fs::path file = snapshots / "BBQ03052024140709.png";
  ASSERT_EQ(files(), std::vector<fs::path>{file});
  const auto content = bytes(file);
  ASSERT_GE(content.size(), 4u);
  // FF D8 opens a JPEG stream and FF D9 closes it, so the content is a JPEG although the name ends
  // in .png. Checking both ends also shows that the file wasn't cut short.
  EXPECT_EQ(content[0], 0xFF);
  EXPECT_EQ(content[1], 0xD8);
  EXPECT_EQ(content[content.size() - 2], 0xFF);
  EXPECT_EQ(content[content.size() - 1], 0xD9);

  const auto written = events("file");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0]["path"], file.string());
  // The size in the trace must be that of the finished file on disk, read back above.
  EXPECT_EQ(written[0]["bytes"], content.size());
  EXPECT_TRUE(events("link").empty());  // the child stays in the game
  const auto toasts = events("toast");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]["text"], "Snapshot saved to gallery!");
}

TEST_F(ScreenShotScriptTest, TheFileIsWrittenOffTheFrameAndAnnouncedInALaterOne) {
  shot->ScreenshotButtonClicked();
  step();  // the capture frame hands the pixels over; its answer can come at the next frame's start at the soonest
  EXPECT_TRUE(events("file").empty());
  EXPECT_TRUE(events("toast").empty());
  // Once this returns the answer has been delivered too, so both events can be read without a
  // further step.
  finishBackgroundJobs();
  EXPECT_EQ(events("file").size(), 1u);
  EXPECT_EQ(events("toast").size(), 1u);
}

TEST_F(ScreenShotScriptTest, TheCaptureHoldsTheDrawnFrameWithoutThePanel) {
  // A red backdrop on the snapshot's own object, under the panel, whose picture covers it in green.
  GameObject& root = shot->gameObject();
  // 10000 units reach far past the 64 by 36 frame on every side, so each sampled pixel is red if
  // the panel was out of the picture and green if it wasn't.
  root.transform().setSizeDelta({10000, 10000});
  root.AddComponent<Image>()->color = {1, 0, 0, 1};
  panel->transform().setSizeDelta({10000, 10000});
  picture->transform().setSizeDelta({10000, 10000});
  picture->color = {0, 1, 0, 1};
  // In the second round the panel is already open when the button is pressed, so the press has to
  // hide it again before the frame is captured.
  for (int capture = 0; capture < 2; ++capture) {  // the second while the first is on show
    SCOPED_TRACE(capture);
    shot->ScreenshotButtonClicked();
    step();
    ASSERT_NE(shot->screenShot(), nullptr);
    const std::vector<std::uint8_t> px = PixelSprite::pixels(*shot->screenShot());
    // Pixels take four bytes each. The offsets are the first pixel, the first one of the middle
    // row (9216 / 2 = 4608 bytes, pixel 1152, row 18 of 64 wide) and the last.
    for (size_t at : {size_t{0}, px.size() / 2, px.size() - 4})
      EXPECT_EQ((std::vector<int>{px[at], px[at + 1], px[at + 2]}), (std::vector<int>{255, 0, 0}));
  }
  // Lets the writes of both captures end before the test does.
  finishBackgroundJobs();
}

TEST_F(ScreenShotScriptTest, AtEveryShapeTheCaptureIsTheGameFrameWithoutTheBars) {
  // The game frame is kept between 4:3 and 21:9. A 144 by 36 screen is too wide and gives 36 * 21
  // / 9 = 84 columns, 48 by 48 is too tall and gives 48 * 3 / 4 = 36 rows, and the other two fit
  // as they are.
  const struct {
    int width, height, frameWidth, frameHeight;
  } cases[] = {{64, 36, 64, 36}, {144, 36, 84, 36}, {48, 48, 48, 36}, {48, 36, 48, 36}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    restartWithSnapshots(dir / "snapshots", c.width, c.height);
    GameObject& root = shot->gameObject();  // a red backdrop over the whole frame and past it
    root.transform().setSizeDelta({10000, 10000});
    root.AddComponent<Image>()->color = {1, 0, 0, 1};
    shot->ScreenshotButtonClicked();
    step();
    ASSERT_NE(shot->screenShot(), nullptr);
    EXPECT_EQ(shot->screenShot()->width(), c.frameWidth);
    EXPECT_EQ(shot->screenShot()->height(), c.frameHeight);
    const std::vector<std::uint8_t> px = PixelSprite::pixels(*shot->screenShot());
    // The added offset is the last pixel of the first row, byte 83 * 4 = 332 for a frame 84 wide.
    // Together with the first and last pixels it would catch a bar left in at either side.
    for (size_t at : {size_t{0}, px.size() / 2, px.size() - 4, static_cast<size_t>(c.frameWidth - 1) * 4})
      EXPECT_EQ((std::vector<int>{px[at], px[at + 1], px[at + 2]}), (std::vector<int>{255, 0, 0})) << at;
    finishBackgroundJobs();
  }
}

// The click alone may only bring up the gate; the link event has to wait until the gate is passed.
// The address opened is the folder, with a closing slash, and not a single picture.
TEST_F(ScreenShotScriptTest, TheGalleryOpensOnlyPastTheGrownUpsGate) {
  shot->GalleryClicked();
  step();
  EXPECT_TRUE(events("link").empty());
  ASSERT_EQ(events("gate").size(), 1u);
  EXPECT_EQ(events("gate")[0]["op"], "shown");
  ASSERT_TRUE(passParentalGate(world()));
  step();
  ASSERT_EQ(events("link").size(), 1u);
  EXPECT_EQ(events("link")[0]["url"], "file://" + snapshots.string() + "/");
}

TEST_F(ScreenShotScriptTest, TimeStopsOneSecondAfterThePressAndTheCrossRestartsIt) {
  shot->ScreenshotButtonClicked();
  // 0.9 s and then 1.1 s after the press lie on either side of the one second mark.
  run(0.9f);
  EXPECT_EQ(timeScale(), 1.f);
  run(0.2f);
  EXPECT_EQ(timeScale(), 0.f);
  // No step follows, so the cross has to restore the time scale, hide the panel and drop the
  // picture within the call itself.
  shot->CrossClicked();
  EXPECT_EQ(timeScale(), 1.f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(shot->screenShot(), nullptr);
  EXPECT_EQ(picture->sprite, nullptr);
}

TEST_F(ScreenShotScriptTest, ACrossWithinThePendingSecondWithdrawsThePause) {
  shot->ScreenshotButtonClicked();
  run(0.5f);
  shot->CrossClicked();
  // This runs to 2.5 s after the press, well past the moment the pause was due, so a pause still
  // pending would show.
  run(2.f);
  EXPECT_EQ(timeScale(), 1.f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScreenShotScriptTest, CapturesInTheSameSecondEachKeepAFileAndFreeTheOldTexture) {
  // A file of that name from an earlier run is kept too.
  fs::create_directories(snapshots);
  // Takes the first suffix in advance. The captures must then be named without a suffix, with -3
  // and with -4, stepping over -2.
  std::ofstream(snapshots / "BBQ03052024140709-2.png") << "earlier";
  shot->ScreenshotButtonClicked();
  step();
  // A weak pointer, because a shared one held by the test would itself keep the texture alive. It
  // expires only when the script and the picture's sprite have both let go.
  std::weak_ptr<Texture> first = shot->screenShot();
  shot->ScreenshotButtonClicked();
  step();
  EXPECT_TRUE(first.expired());
  ASSERT_NE(shot->screenShot(), nullptr);
  std::weak_ptr<Texture> second = shot->screenShot();
  shot->CrossClicked();
  EXPECT_TRUE(second.expired());
  shot->ScreenshotButtonClicked();
  step();
  finishBackgroundJobs();
  std::vector<fs::path> found = files();  // no temporary file is left beside them
  // A hyphen sorts before a full stop, so the name without a suffix comes last in the expected
  // list.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<fs::path>{snapshots / "BBQ03052024140709-2.png", snapshots / "BBQ03052024140709-3.png",
                                          snapshots / "BBQ03052024140709-4.png", snapshots / "BBQ03052024140709.png"}));
  // The seven letters of "earlier", so the old file was not written over.
  EXPECT_EQ(bytes(snapshots / "BBQ03052024140709-2.png").size(), 7u);
  const auto written = events("file");
  ASSERT_EQ(written.size(), 3u);
  // In the order of the presses. The file that was there beforehand has no event, hence three
  // events for four files.
  const char* names[] = {"BBQ03052024140709.png", "BBQ03052024140709-3.png", "BBQ03052024140709-4.png"};
  for (size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(written[i]["path"], (snapshots / names[i]).string());
    const auto content = bytes(snapshots / names[i]);
    ASSERT_GE(content.size(), 2u);
    EXPECT_EQ(content[0], 0xFF);
    EXPECT_EQ(content[1], 0xD8);
    EXPECT_EQ(written[i]["bytes"], content.size());
  }
}

TEST_F(ScreenShotScriptTest, AKilledWritesLeftoverPartIsRemovedOnceStaleAndAFreshOneIsLeft) {
  // An output stream doesn't create folders, so the folder has to exist before the two part files
  // are put in it.
  fs::create_directories(snapshots);
  std::ofstream(snapshots / ".part-BBQ03052024140700.aaaaaa") << "half";
  std::ofstream(snapshots / ".part-BBQ03052024140709.bbbbbb") << "half";
  // Only this file's write time is set back by a minute; the other keeps the time it was made just
  // now. File times come from the system and not from the script's fixed clock.
  fs::last_write_time(snapshots / ".part-BBQ03052024140700.aaaaaa",
                      fs::file_time_type::clock::now() - std::chrono::minutes(1));
  shot->ScreenshotButtonClicked();
  step();
  finishBackgroundJobs();
  std::vector<fs::path> found = files();
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found,
            (std::vector<fs::path>{snapshots / ".part-BBQ03052024140709.bbbbbb", snapshots / "BBQ03052024140709.png"}));
}

TEST_F(ScreenShotScriptTest, AnUnwritableFolderSavesNothingButThePanelStillShowsAndCloses) {
  // A folder can't be made beneath a regular file whatever rights the tests run with, so the write
  // is sure to fail.
  std::ofstream(dir / "plain-file") << "x";
  restartWithSnapshots(dir / "plain-file" / "BBQ");
  // Cleared after the restart, so the single error counted below belongs to the capture.
  logLines.clear();
  shot->ScreenshotButtonClicked();
  step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NE(picture->sprite, nullptr);
  EXPECT_TRUE(events("file").empty());
  EXPECT_TRUE(events("link").empty());
  EXPECT_TRUE(events("toast").empty());
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  shot->CrossClicked();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(timeScale(), 1.f);
}

TEST_F(ScreenShotScriptTest, ThreeCapturesThenOneCrossRunTheCallbackThreeTimes) {
  int shown = 0;
  for (int i = 0; i < 3; ++i) {
    // The listeners add up instead of replacing each other, so one cross runs them three times. A
    // callback attached this way must not mind being repeated.
    shot->OnCrossClicked->AddListener([&shown] { ++shown; });  // as the settings button does per capture
    shot->ScreenshotButtonClicked();
    step();
  }
  EXPECT_EQ(shown, 0);
  shot->CrossClicked();
  EXPECT_EQ(shown, 3);
}

// The snapshot panel template as built into the resources, played through its cross button.
class SnapshotPanelTemplateTest : public EngineTest {};

TEST_F(SnapshotPanelTemplateTest, ThePictureTakesTheCapturesShapeAndClearsTheToast) {
  // The shapes are 16:9, 4:3, 21:9 and one of 32:9, which is wider than the game frame may be.
  for (const auto& [width, height] : {std::pair{128, 72}, std::pair{128, 96}, std::pair{168, 72}, std::pair{256, 72}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    EngineOptions options;
    options.width = width;
    options.height = height;
    startEngine(options);
    makeSfxObject(world());
    GameObject* root = engine->scenes().Instantiate("Prefabs/SnapshotPanel");
    auto* shot = root->GetComponent<ScreenShotScript>();
    step();
    shot->ScreenshotButtonClicked();
    step();
    const Rect picture = shot->snapShot->transform().localRect();
    // The same limits as for the captured frame: 256 / 72 is about 3.56 and is cut to 21 / 9,
    // about 2.33.
    const float frameAspect = std::min(std::max(static_cast<float>(width) / height, 4.f / 3), 21.f / 9);
    EXPECT_NEAR(picture.w / picture.h, frameAspect, 0.01f);
    // The toast's pill stands 110 units above the bottom, 90 high: the board ends above it.
    Transform& board = *root->transform().Find("SnapshotPanel/Board");
    // Positions are in world units of 72 canvas units each. Half the board's scaled height is
    // taken from its centre, and the result is turned back into canvas units.
    const float boardBottom = (board.position().y - board.localScale().y * board.sizeDelta().y / 72 / 2) * 72;
    // The canvas runs down to -360, so the top of the pill and the limit for the board is -205.
    EXPECT_GT(boardBottom, -360.f + 110 + 45);
    // The buttons are drawn at their board's scale, so their own size is multiplied by it before
    // it is held against the least width of 120 units.
    for (const char* button : {"Board/CrossButton", "Board/GalleryButton"})
      EXPECT_GE(root->transform().Find("SnapshotPanel")->Find(button)->sizeDelta().x * board.localScale().x, 120.f)
          << button;
  }
}

TEST_F(SnapshotPanelTemplateTest, TheCrossButtonClosesThePanelTheCameraOpened) {
  EngineOptions options;
  options.width = 128;
  options.height = 72;
  startEngine(options);
  makeSfxObject(world());
  GameObject* root = engine->scenes().Instantiate("Prefabs/SnapshotPanel");
  ASSERT_NE(root, nullptr);
  auto* shot = root->GetComponent<ScreenShotScript>();
  ASSERT_NE(shot, nullptr);
  Transform* panel = root->transform().Find("SnapshotPanel");
  ASSERT_NE(panel, nullptr);
  // From here to the first step the template's own wiring is checked, which the tests with
  // hand-built objects can't see.
  EXPECT_EQ(shot->stuff.get(), &panel->gameObject());
  EXPECT_FALSE(panel->gameObject().activeSelf());
  ASSERT_NE(shot->cameraSound, nullptr);
  ASSERT_NE(shot->snapShot.get(), nullptr);
  EXPECT_TRUE(shot->snapShot->transform().IsChildOf(*panel));
  step();
  shot->ScreenshotButtonClicked();
  step();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_NE(shot->snapShot->sprite, nullptr);
  Transform* cross = panel->Find("Board/CrossButton");
  ASSERT_NE(cross, nullptr);
  auto* button = cross->gameObject().GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  // Goes through the button's click event instead of calling CrossClicked, so it fails if the
  // template doesn't connect the two.
  button->onClick->Invoke();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(shot->screenShot(), nullptr);
}
