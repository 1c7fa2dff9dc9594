#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace eng {

class Trace;

// Every event the trace records, each written by the service that causes it. Tests and tools
// read these event and field names, in this field order: keep them.

// The event and field names that the program's own readers match on (the demo's progress lines,
// the monkey's report), shared with the writers so that a rename cannot leave a reader behind.
namespace traceName {
inline constexpr const char* kFile = "file";
inline constexpr const char* kLink = "link";
inline constexpr const char* kLog = "log";
inline constexpr const char* kGate = "gate";
inline constexpr const char* kPath = "path";    // file
inline constexpr const char* kUrl = "url";      // link
inline constexpr const char* kLevel = "level";  // log
inline constexpr const char* kText = "text";    // log
inline constexpr const char* kOp = "op";        // gate
}  // namespace traceName

// `scene` (name): a scene has loaded.
void traceScene(Trace& trace, const std::string& name);
// `sound` (clip): a clip started, one-shot or on a source; `clip` is its resource path.
void traceSound(Trace& trace, const std::string& clip);
// `music` (op): the music source did play, stop, pause or resume.
void traceMusic(Trace& trace, const std::string& op);
// `pref` (key, value): a stored setting was set.
void tracePref(Trace& trace, const std::string& key, int value);
void tracePref(Trace& trace, const std::string& key, const std::string& value);
// `toast` (text): a toast was shown.
void traceToast(Trace& trace, const std::string& text);
// `link` (url): a link was opened.
void traceLink(Trace& trace, const std::string& url);
// `clipboard` (text): text was copied.
void traceClipboard(Trace& trace, const std::string& text);
// `file` (path, bytes): a whole file was written.
void traceFile(Trace& trace, const std::string& path, std::size_t bytes);
// `timescale` (value): the game's time scale was set.
void traceTimeScale(Trace& trace, float value);
// `log` (level, text): a log line.
void traceLog(Trace& trace, Log::Level level, const std::string& text);
// `step` (index, op): a script step has ended.
void traceStep(Trace& trace, std::size_t index, const std::string& op);
// `quit`: the app was asked to quit.
void traceQuit(Trace& trace);
// `app` (op): the app went out of sight (pause) or came back (resume).
void traceApp(Trace& trace, const std::string& op);
// `particles` (object): a particle system has started a burst; object is its object's name.
void traceParticles(Trace& trace, const std::string& object);
// `focus` (object): the keyboard's highlight moved to that object (or came up on it).
void traceFocus(Trace& trace, const std::string& object);
// `gate` (op): the grown-ups' gate before a link out was shown, passed or cancelled.
void traceGate(Trace& trace, const std::string& op);
// `ad` (op, format): a call or an event of the ad network; op is request, loaded, failed, show,
// close, reward or dismiss; format is banner, interstitial, rewarded, rewarded_interstitial or native.
void traceAd(Trace& trace, const std::string& op, const std::string& format);
// `ad` (op request, format, extras, childDirected, requestChildDirected): a load with its request's
// extras; childDirected is whether it goes out child-directed (its own tag or the configuration's),
// requestChildDirected the request's own tag alone.
void traceAdRequest(Trace& trace, const std::string& format, const std::map<std::string, std::string>& extras,
                    bool childDirected, bool requestChildDirected);
// `ad` (op failed, format, message): a load that ended without an ad, and why.
void traceAdFailed(Trace& trace, const std::string& format, const std::string& message);

// What a script's dump step saw of one object; the optional parts only when it has them.
struct DumpedObject {
  std::string object;  // as the step named it
  std::string path;    // full slash path from its root
  bool active = false;
  Vec3 position;                         // world
  std::optional<Vec2> anchoredPosition;  // canvas units, rectangles only
  Vec3 scale;                            // local
  float rotation = 0;                    // local degrees about z
  std::optional<float> alpha;            // its Graphic's
  std::optional<std::string> sprite;     // its Image's resource path
  std::optional<std::string> text;       // its Text's
};
// `dump` (object, path, active, position, anchoredPosition, scale, rotation, alpha, sprite, text).
void traceDump(Trace& trace, const DumpedObject& dumped);

}  // namespace eng
