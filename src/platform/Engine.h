#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class World;
class Time;
class Scheduler;
class Routines;
class TweenManager;
class Physics2D;
class Input;
class EventSystem;
class Focus;
class AudioSystem;
class Renderer;
class Resources;
class Prefs;
class Trace;
class App;
class Random;
class SceneManager;
class Config;
class AndroidBridge;
class AdNetwork;
class MainThreadExecutor;
class Analytics;
class BackgroundJobs;
class Answers;
class Engine;
class Language;

// Makes the game's ad network for an engine being built (its trace, settings, resources and main thread
// are there already).
using AdNetworkFactory = std::unique_ptr<AdNetwork> (*)(Engine& engine);

// Why the app is out of sight (or, Upright, a phone is held the wrong way round for it: the page
// shows a picture asking to turn it). It is suspended while any of them holds, so the window's, the
// system's and the page's notices may come in any order.
enum class Suspension : unsigned { Minimised = 1, Hidden = 2, Background = 4, Upright = 8 };

struct EngineOptions {
  bool headless = true;  // no window; audio through the silent driver
  int width = 1280;      // screen size in pixels
  int height = 720;
  float dpi = 320;           // screen density reported to the game
  int artDensity = 0;        // art set, 1 or 2 (ArtDensity); 0 picks it from the screen's pixel height
  std::string resourceDir;   // built resources; empty for defaultResourceDir()
  std::string prefsPath;     // stored settings file; empty for the user's pref path
  std::string snapshotsDir;  // where snapshots go; empty for the platform default
  std::string tracePath;     // JSON Lines trace; empty for none
  std::uint64_t seed = 0;    // 0 picks a seed from the clock
  std::string platformName;  // empty for the real platform's
  bool fullscreen = false;   // open filling the screen; else as the stored window mode says

  // The game's ad network; none for one that fails every load (NoAdNetwork).
  AdNetworkFactory adNetwork = nullptr;
  // The run loads this scene first (empty: the build order's first): its pictures decode while the
  // window opens. Off, nothing is decoded ahead.
  bool decodeFirstScene = false;
  std::string firstScene;
  std::string language;      // the grown-ups' texts' language code; empty for the stored setting's or the system's
  // The system's preferred languages, best first; unset to ask the system.
  std::optional<std::vector<std::string>> systemLanguages;
};

// The engine's services and the frame loop. One engine runs at a time. Components reach it through
// their own world; nothing reaches it through a global.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& options() const { return options_; }
  World& world() { return *world_; }
  Time& time() { return *time_; }
  Scheduler& scheduler() { return *scheduler_; }
  Routines& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  Physics2D& physics() { return *physics_; }
  Input& input() { return *input_; }
  EventSystem& events() { return *events_; }
  // The keyboard's and the switch's highlight.
  Focus& focus() { return *focus_; }
  AudioSystem& audio() { return *audio_; }
  Renderer& renderer() { return *renderer_; }
  Resources& resources() { return *resources_; }
  Prefs& prefs() { return *prefs_; }
  Trace& trace() { return *trace_; }
  App& app() { return *app_; }
  Random& random() { return *random_; }
  SceneManager& scenes() { return *scenes_; }
  Config& config() { return *config_; }
  // Toasts, the clipboard and the app's plug-in (the desktop stand-in unless on Android).
  AndroidBridge& bridge() { return *bridge_; }
  // Work posted from any thread, run at the start of the next frame.
  MainThreadExecutor& mainThread() { return *mainThread_; }
  // Slow work off the main thread (a snapshot's encoding and write); answers come through mainThread().
  // Headless, each frame first waits for the jobs given before it, so their answers land in that frame.
  BackgroundJobs& jobs() { return *jobs_; }
  // The ad network the options made (else one that fails every load); its events come through mainThread().
  AdNetwork& ads() { return *ads_; }
  // Analytics kept on the device, and only while collection is on.
  Analytics& analytics() { return *analytics_; }
  // Answers the game posts for players told them (the monkey's --answers, tests).
  Answers& answers() { return *answers_; }
  // The language of the grown-ups' texts and their translations.
  Language& language() { return *language_; }

  // One frame of dt real seconds: work posted to the main thread, input, Update, routines, delayed calls, tweens,
  // trigger contacts, drawing, end-of-frame routines (the frame is drawn but not yet shown, so they can read it),
  // showing the frame, then deferred destroys and a pending scene load.
  void step(float dt);
  // Frame work without drawing, for tests that need no pictures.
  void setDrawing(bool on) { drawing_ = on; }

  // Out of sight, music, sound and game time (scaled and unscaled) stand still and nothing is
  // drawn; when the last reason goes they go on where they were. The time scale is left alone, so a
  // dialog that had stopped time keeps it stopped. Each change of state writes an `app` trace event.
  void setSuspended(Suspension why, bool on);
  bool suspended() const { return suspendedBy_ != 0; }

 private:
  EngineOptions options_;
  bool drawing_ = true;
  unsigned suspendedBy_ = 0;  // Suspension bits
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Config> config_;
  std::unique_ptr<App> app_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Focus> focus_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<AndroidBridge> bridge_;
  std::unique_ptr<MainThreadExecutor> mainThread_;
  std::unique_ptr<BackgroundJobs> jobs_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Answers> answers_;
  std::unique_ptr<Language> language_;
};

}  // namespace eng
