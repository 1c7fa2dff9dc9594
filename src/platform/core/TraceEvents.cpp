/*
 * Turns what happens in a run into Trace::event calls, one function for each kind, with the event
 * and field names fixed here or in traceName. The functions keep no state of their own; the trace
 * adds time and frame. Their work is to bring values to the types a TraceValue holds: integers as
 * long long, floats as double, vectors as lists of numbers.
 */
#include "platform/core/TraceEvents.h"

#include <vector>

#include "platform/core/ShortText.h"
#include "platform/core/Trace.h"

namespace eng {

namespace {
std::vector<double> list(Vec3 v) { return {v.x, v.y, v.z}; }
std::vector<double> list(Vec2 v) { return {v.x, v.y}; }
}  // namespace

void traceScene(Trace& trace, const std::string& name) { trace.event("scene", {{"name", name}}); }

void traceSound(Trace& trace, const std::string& clip) { trace.event("sound", {{"clip", clip}}); }

void traceMusic(Trace& trace, const std::string& op) { trace.event("music", {{"op", op}}); }

// A number is written as a JSON number and a text by the overload below as a string, so 5 and "5"
// stay distinct in the trace.
void tracePref(Trace& trace, const std::string& key, int value) {
  trace.event("pref", {{"key", key}, {"value", static_cast<long long>(value)}});
}

void tracePref(Trace& trace, const std::string& key, const std::string& value) {
  trace.event("pref", {{"key", key}, {"value", value}});
}

void traceToast(Trace& trace, const std::string& text) { trace.event("toast", {{"text", text}}); }

void traceLink(Trace& trace, const std::string& url) { trace.event(traceName::kLink, {{traceName::kUrl, url}}); }

void traceClipboard(Trace& trace, const std::string& text) { trace.event("clipboard", {{"text", text}}); }

// The cast is needed: size_t matches no TraceValue type exactly, and the variant cannot choose one
// for it.
void traceFile(Trace& trace, const std::string& path, std::size_t bytes) {
  trace.event(traceName::kFile, {{traceName::kPath, path}, {"bytes", static_cast<long long>(bytes)}});
}

// Widening keeps the float's exact value, so 0.1f appears as 0.10000000149011612.
void traceTimeScale(Trace& trace, float value) { trace.event("timescale", {{"value", static_cast<double>(value)}}); }

// The level name is made a std::string first, because a bare const char* can turn into the
// variant's bool under older C++17 rules.
void traceLog(Trace& trace, Log::Level level, const std::string& text) {
  trace.event(traceName::kLog, {{traceName::kLevel, std::string(Log::levelName(level))}, {traceName::kText, text}});
}

void traceStep(Trace& trace, std::size_t index, const std::string& op) {
  trace.event("step", {{"index", static_cast<long long>(index)}, {"op", op}});
}

void traceQuit(Trace& trace) { trace.event("quit"); }

void traceApp(Trace& trace, const std::string& op) { trace.event("app", {{"op", op}}); }

void traceParticles(Trace& trace, const std::string& object) { trace.event("particles", {{"object", object}}); }

void traceFocus(Trace& trace, const std::string& object) { trace.event("focus", {{"object", object}}); }

void traceGate(Trace& trace, const std::string& op) { trace.event(traceName::kGate, {{traceName::kOp, op}}); }

void traceAd(Trace& trace, const std::string& op, const std::string& format) {
  trace.event("ad", {{"op", op}, {"format", format}});
}

// Shares the event name "ad" with traceAd() and traceAdFailed(); `op` tells them apart. With no
// extras the field is still there, as an empty object.
void traceAdRequest(Trace& trace, const std::string& format, const std::map<std::string, std::string>& extras,
                    bool childDirected, bool requestChildDirected) {
  trace.event("ad", {{"op", std::string("request")},
                     {"format", format},
                     {"extras", extras},
                     {"childDirected", childDirected},
                     {"requestChildDirected", requestChildDirected}});
}

void traceAdFailed(Trace& trace, const std::string& format, const std::string& message) {
  trace.event("ad", {{"op", std::string("failed")}, {"format", format}, {"message", message}});
}

void traceDump(Trace& trace, const DumpedObject& dumped) {
  // Only the object's name goes through shortText(); the path is passed on as it stands.
  std::vector<TraceField> f = {
      {"object", shortText(dumped.object)},
      {"path", dumped.path},
      {"active", dumped.active},
      {"position", list(dumped.position)},
  };
  // Optional values are left out when absent, not written as null, so a reader must test for the
  // key. Adding them one by one keeps the written order: anchoredPosition comes between position
  // and scale.
  if (dumped.anchoredPosition) f.emplace_back("anchoredPosition", list(*dumped.anchoredPosition));
  f.emplace_back("scale", list(dumped.scale));
  f.emplace_back("rotation", static_cast<double>(dumped.rotation));
  if (dumped.alpha) f.emplace_back("alpha", static_cast<double>(*dumped.alpha));
  if (dumped.sprite) f.emplace_back("sprite", *dumped.sprite);
  if (dumped.text) f.emplace_back("text", *dumped.text);
  // Takes the vector overload, since the number of fields is known only at run time.
  trace.event("dump", f);
}

}  // namespace eng
