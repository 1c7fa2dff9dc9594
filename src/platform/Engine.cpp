#include "platform/Engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <stdexcept>

#include "platform/ads/NoAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/StoredVolumes.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/TraceEvents.h"
#include "platform/files/PrefsFolder.h"
#include "platform/input/Answers.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Focus.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowMode.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/ScenePreloader.h"
#include "platform/services/App.h"
#include "platform/services/ArtDensity.h"
#include "platform/services/BackgroundJobs.h"
#include "platform/services/Config.h"
#include "platform/services/Language.h"
#include "platform/services/MainThreadExecutor.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/services/ResourceDir.h"
#include "platform/services/Resources.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
constexpr std::chrono::seconds kLongestJob{30};

// Starts decoding the pictures of the scene a run starts on (or the build order's first).
void decodeAhead(Resources& resources, std::string scene) {
  if (scene.empty()) {
    const char* const order = "Scenes/build";
    const auto text = resources.json(order);
    std::vector<SceneFault> faults;
    const auto names = text ? parseBuildOrder(std::string(order) + ".json", *text, faults) : std::vector<std::string>{};
    if (names.empty() || !faults.empty()) return;  // the run's own load says why
    scene = names.front();
  }
  ScenePreloader ahead(resources);
  if (ahead.start(scene)) ahead.decodeAhead();
}

// Used when the seed option is 0, so a run that must be repeatable has to pass another number.
std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (g_current) throw std::logic_error("an engine is already running");
  g_current = this;
  // SDL learns the processor's features on first use without a lock: threads decoding pictures at
  // once could lose a bit of them for good (SSE2 lost takes every sound's converter with it).
  SDL_HasSSE2();
  Mixer::startLoading();                          // alongside the window; the sound system waits for it
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger reaches the game once, as a touch
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // back opens the exit dialog, not closes the app
  SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO));
  TTF_Init();

  trace_ = std::make_unique<Trace>();
  if (!options_.tracePath.empty() && !trace_->open(options_.tracePath))
    Log::error("could not open the trace file " + options_.tracePath);
  Log::setObserver([this](Log::Level level, const std::string& text) { traceLog(*trace_, level, text); });

  time_ = std::make_unique<Time>(*trace_);
  random_ = std::make_unique<Random>(options_.seed ? options_.seed : clockSeed());
  prefs_ =
      std::make_unique<Prefs>(options_.prefsPath.empty() ? PrefsFolder::settingsFile() : options_.prefsPath, *trace_);
  const std::string resourceDir = options_.resourceDir.empty() ? defaultResourceDir() : options_.resourceDir;
  Log::debug("resources from " + resourceDir);
  const auto density = [this](int pixelHeight) {
    return ArtDensity::known(options_.artDensity) ? options_.artDensity : ArtDensity::forScreen(pixelHeight);
  };
  // The first scene's pictures decode while the window opens, from the set its asked size takes.
  const int expected = density(options_.height);
  resources_ = std::make_unique<Resources>(resourceDir, expected);
  if (options_.decodeFirstScene) decodeAhead(*resources_, options_.firstScene);
  // The window opens in its mode, so the art chosen for it sees its real size.
  const bool fullscreen = options_.fullscreen || prefs_->GetInt(WindowMode::kFullscreenKey) == 1;
  renderer_ = std::make_unique<Renderer>(options_.headless, options_.width, options_.height, "Sizzle", fullscreen);
  renderer_->setIcon(resourceDir + "/Icon.png");
  // Chosen once, from the window's real pixels (a high-density display has more than its size says);
  // a set other than the expected one starts afresh.
  if (density(renderer_->height()) != expected)
    resources_ = std::make_unique<Resources>(resourceDir, density(renderer_->height()));
  config_ = std::make_unique<Config>(*resources_);
  language_ = std::make_unique<Language>(*resources_, *prefs_, *trace_, options_.language,
                                         options_.systemLanguages.value_or(Language::systemPreferred()));
  app_ = std::make_unique<App>(*trace_, options_.platformName, options_.headless, renderer_->width(),
                               renderer_->height(), options_.dpi);
  audio_ = std::make_unique<AudioSystem>(options_.headless, *trace_);
  applyStoredVolumes(*prefs_, *audio_);
  world_ = std::make_unique<World>(this);
  scheduler_ = std::make_unique<Scheduler>();
  routines_ = std::make_unique<Routines>();
  world_->onDeactivated = [this](Component& c) { routines_->StopAll(c); };
  tweens_ = std::make_unique<TweenManager>(*time_);
  physics_ = std::make_unique<Physics2D>();
  input_ = std::make_unique<Input>();
  events_ = std::make_unique<EventSystem>();
  focus_ = std::make_unique<Focus>();
  renderer_->overlay = [this](DrawList& list, const View& view) { focus_->draw(list, view); };
  answers_ = std::make_unique<Answers>();
  scenes_ = std::make_unique<SceneManager>(*this);
  bridge_ = makeAndroidBridge(*scenes_, *world_, *trace_, options_.headless);
  mainThread_ = std::make_unique<MainThreadExecutor>();
  jobs_ = std::make_unique<BackgroundJobs>(*mainThread_);
  if (options_.adNetwork) ads_ = options_.adNetwork(*this);
  if (!ads_) ads_ = std::make_unique<NoAdNetwork>(*trace_, *mainThread_);
  analytics_ = std::make_unique<LocalAnalytics>();
}

Engine::~Engine() {
  world_->clearAll();
  analytics_.reset();  // waits for its checks, which may still post to the main thread
  ads_.reset();        // what was posted to the main thread and never ran goes with it
  jobs_.reset();       // a snapshot still being written is finished
  mainThread_.reset();
  tweens_->clear();
  routines_->clear();
  scheduler_->clear();
  physics_->clear();
  scenes_.reset();
  world_.reset();
  config_.reset();
  language_.reset();
  resources_.reset();    // fonts, clips and textures go before the libraries that made them
  audio_->beginClose();  // the device's last buffers play out while the window closes
  renderer_.reset();
  audio_.reset();
  Log::setObserver(nullptr);
  trace_->close();
  TTF_Quit();
  SDL_Quit();
  g_current = nullptr;
}

void Engine::step(float dt) {
  time_->beginFrame(dt);
  trace_->setClock(time_->unscaledTime(), time_->frameCount());
  scheduler_->setNow(time_->time());
  routines_->beginFrame(time_->frameCount());
  // Headless runs step as fast as the machine allows: waiting here lands every background answer
  // in the frame after its job was given, on any machine, so a run's trace is the same each time.
  if (options_.headless && !jobs_->waitIdle(kLongestJob)) Log::error("a background job is still running");
  mainThread_->runPending();
  language_->refresh();

  focus_->update(*input_, *events_, *world_, *prefs_, *trace_, time_->unscaledDeltaTime());
  events_->process(input_->beginFrame(), *world_);
  const float scaled = time_->deltaTime();
  world_->updateBehaviours(scaled);
  routines_->update(scaled, time_->stopped());
  scheduler_->update(time_->time());
  tweens_->update(scaled);
  physics_->update();
  audio_->update(time_->unscaledDeltaTime());
  ads_->update(time_->unscaledDeltaTime());
  if (drawing_ && !suspended()) renderer_->render(*world_);
  routines_->endOfFrame();
  if (drawing_) renderer_->present();
  // One picture a frame goes to the window ahead of its first draw (a panel's, read ahead), and lets
  // go of its decoded pixels; not in a frame that started a read-back, which has paid for its copy.
  if (drawing_ && !suspended() && renderer_->hasWindow() && !renderer_->readingBackThisFrame())
    if (const std::shared_ptr<Texture> waiting = resources_->decodedTexture()) renderer_->upload(*waiting);
  world_->flushDestroyed();
  scenes_->applyPending();
  scenes_->stepPreload();
}

// Only a change between no reason and some reason has an effect. Minimised on gives 1 and pauses;
// Hidden on gives 3 and changes nothing; Minimised off leaves 2, still paused; Hidden off gives 0
// and resumes. Repeating a call is harmless, since the bit is already as asked.
void Engine::setSuspended(Suspension why, bool on) {
  const bool was = suspended();
  const unsigned bit = static_cast<unsigned>(why);
  suspendedBy_ = on ? suspendedBy_ | bit : suspendedBy_ & ~bit;
  if (suspended() == was) return;
  time_->setSuspended(!was);
  audio_->setSuspended(!was);
  traceApp(*trace_, was ? "resume" : "pause");
}

}  // namespace eng
