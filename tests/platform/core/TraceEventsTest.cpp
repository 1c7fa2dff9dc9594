/*
 * Pins the exact JSON text that the trace functions write. The fixture turns one emitting call
 * into the line it leaves on disk: it opens a Trace of its own, fixes the clock, runs the
 * callback, closes the file and reads the first line back. The test pairs a table of callbacks
 * with expected lines and compares them as whole strings, so a renamed key, a moved field or a
 * number that changes from 1.0 to 1 fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/core/Trace.h"
#include "platform/core/TraceEvents.h"
#include "support/EngineTest.h"

using namespace eng;

class TraceEventsTest : public EngineTest {
 protected:
  // The line one event writes, stamped at 1.5 s and frame 90.
  std::string lineOf(const std::function<void(Trace&)>& emit) {
    // The cases reuse this one file name, so open has to start the file afresh; otherwise getline
    // would keep returning the first case's line.
    const auto file = dir / "events.jsonl";
    Trace t;
    EXPECT_TRUE(t.open(file.string()));
    t.setClock(1.5, 90);
    emit(t);
    // Closing comes before reading, so that nothing the Trace still buffers is missing from the
    // file.
    t.close();
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
  }
};

// Tools read these lines: names, field order and value kinds are pinned here.
TEST_F(TraceEventsTest, EachEventWritesItsNameAndFieldsInOrder) {
  // Sets the optional fields as well, while the second object below leaves them unset: its
  // expected line drops anchoredPosition, alpha, sprite and text but still writes active, position
  // and rotation with their defaults.
  DumpedObject lamp;
  lamp.object = "Lamp";
  lamp.path = "Canvas/Lamp";
  lamp.active = true;
  lamp.position = {1, 2, 0};
  lamp.anchoredPosition = Vec2{200, 0};
  lamp.scale = {1, 1, 1};
  lamp.rotation = 90;
  lamp.alpha = 0.5f;
  lamp.sprite = "Sandbox/Steak";
  lamp.text = "hi";
  DumpedObject bare;
  bare.object = "Thing";
  bare.path = "Thing";
  bare.scale = {2, 2, 1};
  // The clock values from lineOf, 1.5 and 90, reappear here as the shared start of the expected
  // lines.
  const std::string at = R"({"t":1.5,"frame":90,)";
  const struct {
    std::function<void(Trace&)> emit;
    std::string line;
  } cases[] = {
      {[](Trace& t) { traceScene(t, "GrillScene"); }, at + R"("ev":"scene","name":"GrillScene"})"},
      {[](Trace& t) { traceSound(t, "Sounds/button"); }, at + R"("ev":"sound","clip":"Sounds/button"})"},
      {[](Trace& t) { traceMusic(t, "pause"); }, at + R"("ev":"music","op":"pause"})"},
      {[](Trace& t) { tracePref(t, "Sfx", 1); }, at + R"("ev":"pref","key":"Sfx","value":1})"},
      {[](Trace& t) { tracePref(t, "Item", "Steak"); }, at + R"("ev":"pref","key":"Item","value":"Steak"})"},
      {[](Trace& t) { traceToast(t, "Saved"); }, at + R"("ev":"toast","text":"Saved"})"},
      {[](Trace& t) { traceLink(t, "file:///a.png"); }, at + R"("ev":"link","url":"file:///a.png"})"},
      {[](Trace& t) { traceClipboard(t, "tarnWick"); }, at + R"("ev":"clipboard","text":"tarnWick"})"},
      {[](Trace& t) { traceFile(t, "/tmp/a.png", 1234); }, at + R"("ev":"file","path":"/tmp/a.png","bytes":1234})"},
      {[](Trace& t) { traceTimeScale(t, 0); }, at + R"("ev":"timescale","value":0.0})"},
      {[](Trace& t) { traceLog(t, Log::Level::Warn, "low"); }, at + R"("ev":"log","level":"warn","text":"low"})"},
      {[](Trace& t) { traceStep(t, 3, "tap"); }, at + R"("ev":"step","index":3,"op":"tap"})"},
      {[](Trace& t) { traceQuit(t); }, at + R"("ev":"quit"})"},
      {[](Trace& t) { traceGate(t, "passed"); }, at + R"("ev":"gate","op":"passed"})"},
      {[&lamp](Trace& t) { traceDump(t, lamp); },
       at + R"("ev":"dump","object":"Lamp","path":"Canvas/Lamp","active":true,"position":[1.0,2.0,0.0],)" +
           R"("anchoredPosition":[200.0,0.0],"scale":[1.0,1.0,1.0],"rotation":90.0,"alpha":0.5,)" +
           R"("sprite":"Sandbox/Steak","text":"hi"})"},
      {[&bare](Trace& t) { traceDump(t, bare); },
       at + R"("ev":"dump","object":"Thing","path":"Thing","active":false,"position":[0.0,0.0,0.0],)" +
           R"("scale":[2.0,2.0,1.0],"rotation":0.0})"},
  };
  for (const auto& c : cases) EXPECT_EQ(lineOf(c.emit), c.line);
}
