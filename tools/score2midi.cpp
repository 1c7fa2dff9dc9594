// Turns a music score (format in tools/README.md) into a standard MIDI file and prints the loop length in seconds.
// Usage: score2midi [--copies N] SCORE OUT.mid
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Divides evenly by 2, 3, 4 and 5, so common fractions of a beat are whole ticks: 1/3 is 160.
constexpr long ticksPerBeat = 480;
// Stops a pattern that names itself, directly or through others, from recursing without end.
constexpr int maxPatternDepth = 16;

// Times are in ticks from the start of the loop. The length is how long the note sounds, after the
// gate has shortened it.
struct Note {
  long start;
  long length;
  int pitch;
  int velocity;
};

// A part's settings together with the state that play carries from token to token: position is
// where the next note starts, and length and previous hold what the next token may leave out.
struct Part {
  std::string name;
  // Counted from 0 here, though the score counts from 1, because it is combined with the status
  // byte as it stands.
  int channel = 0;
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int velocity = 90;
  // The share of its written length that a note sounds: a beat of 480 ticks is held for 432.
  double gate = 0.9;
  std::vector<Note> notes;
  long position = 0;
  long length = ticksPerBeat;  // a length carries over to the next notes, as in most music notations
  std::vector<int> previous;   // the pitches that "=" repeats
};

struct Score {
  double tempo = 120;
  int beats = 4;
  // Zero means that the score has not given it yet; parseScore refuses to finish like that.
  int bars = 0;
  std::vector<Part> parts;
  // The transparent comparison lets play look up a string_view without building a string.
  std::map<std::string, std::vector<std::string>, std::less<>> patterns;

  long barTicks() const { return beats * ticksPerBeat; }
  long loopTicks() const { return bars * barTicks(); }
  // 120 beats a minute give 500000.
  long microsecondsPerBeat() const { return std::lround(60e6 / tempo); }
};

// The attribute matters to findPart, which ends in this call and has no value to return after it.
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

double parseNumber(std::string_view text, std::string_view what) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "1.5x" is refused instead of being read as 1.5.
  if (error != std::errc{} || end != text.data() + text.size())
    fail("bad " + std::string(what) + " '" + std::string(text) + "'");
  return value;
}

int parseInt(std::string_view text, std::string_view what, int low, int high) {
  double value = parseNumber(text, what);
  // Accepts "4.0" as 4 and refuses "4.5". NaN differs from its own floor and infinity exceeds the
  // limit, so neither reaches the cast.
  if (value != std::floor(value) || value < low || value > high)
    fail(std::string(what) + " '" + std::string(text) + "' must be a whole number from " + std::to_string(low) +
         " to " + std::to_string(high));
  return static_cast<int>(value);
}

// Beats as "1", "0.5" or "1/3", converted to whole ticks.
long parseLength(std::string_view text) {
  auto slash = text.find('/');
  double beats = slash == std::string_view::npos
                     ? parseNumber(text, "length")
                     : parseNumber(text.substr(0, slash), "length") / parseNumber(text.substr(slash + 1), "length");
  double ticks = beats * ticksPerBeat;
  // The finite check catches a division by zero such as "1/0". The tolerance absorbs the rounding
  // of fractions like 1/3, while 1/7 of a beat, about 68.57 ticks, is refused.
  if (!std::isfinite(ticks) || ticks < 1 || std::abs(ticks - std::round(ticks)) > 1e-6)
    fail("length '" + std::string(text) + "' is not a whole tick");
  return std::lround(ticks);
}

int parsePitch(std::string_view text) {
  static const std::map<std::string, int, std::less<>> drums = {
      {"kick", 36},     {"stick", 37},   {"snare", 38},   {"clap", 39},   {"hat", 42},
      {"pedalhat", 44}, {"openhat", 46}, {"crash", 49},   {"ride", 51},   {"tamb", 54},
      {"cowbell", 56},  {"bongohi", 60}, {"bongolo", 61}, {"conga", 63},  {"cabasa", 69},
      {"shaker", 70},   {"clave", 75},   {"woodhi", 76},  {"woodlo", 77}, {"triangle", 81}};
  // Drum names are tried first and must match in full; everything else is read as letter,
  // accidental and octave.
  if (auto drum = drums.find(text); drum != drums.end()) return drum->second;
  // The index of a letter is its semitone above C, with spaces standing for the black keys: D is
  // at 2, F at 5, B at 11.
  static const std::string_view letters = "C D EF G A B";
  auto letter = text.empty() ? std::string_view::npos : letters.find(text[0]);
  if (letter == std::string_view::npos || text[0] == ' ') fail("bad pitch '" + std::string(text) + "'");
  int semitone = static_cast<int>(letter);
  std::size_t i = 1;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
  // Octave -1 starts at pitch 0, so C4 is (4 + 1) * 12 = 60 and Bb3 is 4 * 12 + 11 - 1 = 58.
  int pitch = (parseInt(text.substr(i), "octave", -1, 9) + 1) * 12 + semitone;
  // The octave limits alone are not enough: Cb-1 comes to -1 and A9 to 129.
  if (pitch < 0 || pitch > 127) fail("pitch '" + std::string(text) + "' is out of range");
  return pitch;
}

std::string beatsText(long ticks) {
  std::ostringstream out;
  out << static_cast<double>(ticks) / ticksPerBeat;
  return out.str();
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Plays one token: a note, chord, rest, repeat "=", bar check "|", or a pattern name with an optional "*count".
void play(const Score& score, Part& part, const std::string& token, int depth) {
  if (token == "|") {
    // The beat in the message counts from 1: in a bar of four, position 2400 is 480 ticks into the
    // second bar and is reported as beat 2.
    if (part.position % score.barTicks() != 0)
      fail("bar line in the middle of a bar in part " + part.name + " (beat " +
           beatsText(part.position % score.barTicks() + ticksPerBeat) + ")");
    return;
  }
  auto star = token.find('*');
  // Patterns are looked up before notes, so one named like a drum or a pitch hides it. Without a
  // star the whole token is the name.
  if (auto pattern = score.patterns.find(std::string_view(token).substr(0, star)); pattern != score.patterns.end()) {
    if (depth >= maxPatternDepth) fail("pattern " + pattern->first + " nests too deep");
    int count =
        star == std::string::npos ? 1 : parseInt(std::string_view(token).substr(star + 1), "repeat count", 1, 1000);
    // The tokens are played into the same part, so length and previous pitches flow into the
    // pattern and out of it again. Inner names are resolved now, at playing time, not when the
    // pattern was defined.
    for (int i = 0; i < count; ++i)
      for (const auto& inner : pattern->second) play(score, part, inner, depth + 1);
    return;
  }

  std::string_view text = token;
  auto at = text.find('@');
  // Holds for this token alone, unlike a length, which is stored in the part.
  int velocity = at == std::string_view::npos ? part.velocity : parseInt(text.substr(at + 1), "velocity", 1, 127);
  // The velocity is cut off first, so the length is what stands between colon and "@":
  // "C4+E4:0.5@100" leaves the head "C4+E4", 240 ticks and velocity 100.
  text = text.substr(0, at);
  auto colon = text.find(':');
  if (colon != std::string_view::npos) part.length = parseLength(text.substr(colon + 1));
  std::string_view head = text.substr(0, colon);

  // A rest adds no notes and leaves previous alone, so "=" after it repeats the notes before it.
  if (head != "r") {
    if (head != "=") {
      part.previous.clear();
      // Running up to and including the size gives a trailing "+" an empty last pitch, which
      // parsePitch refuses. "C4+E4" is cut at 2 and 5, and start then becomes 6 and ends the loop.
      for (std::size_t start = 0; start <= head.size();) {
        auto plus = std::min(head.find('+', start), head.size());
        part.previous.push_back(parsePitch(head.substr(start, plus - start)));
        start = plus + 1;
      }
    }
    if (part.previous.empty()) fail("'=' with nothing before it in part " + part.name);
    // At least one tick, so that a short note with a small gate does not end where it starts.
    long held = std::max(1L, std::lround(part.length * part.gate));
    for (int pitch : part.previous) part.notes.push_back({part.position, held, pitch, velocity});
  }
  // Moves by the full written length, whatever the gate, so the gate leaves gaps but does not
  // shift later notes.
  part.position += part.length;
}

// The reference points into the vector and holds only until another part is declared, as that may
// move the elements.
Part& findPart(Score& score, std::string_view name) {
  for (auto& part : score.parts)
    if (part.name == name) return part;
  fail("unknown part '" + std::string(name) + "'");
}

void declarePart(Score& score, const std::vector<std::string>& w) {
  // The word "part", a name and complete pairs always make an even count.
  if (w.size() < 2 || w.size() % 2 != 0) fail("part needs a name and key/value pairs");
  for (const auto& part : score.parts)
    if (part.name == w[1]) fail("part " + w[1] + " declared twice");
  Part part;
  part.name = w[1];
  for (std::size_t i = 2; i < w.size(); i += 2) {
    const auto& key = w[i];
    const auto& value = w[i + 1];
    if (key == "channel") part.channel = parseInt(value, key, 1, 16) - 1;
    else if (key == "program") part.program = parseInt(value, key, 0, 127);
    else if (key == "volume") part.volume = parseInt(value, key, 0, 127);
    else if (key == "pan") part.pan = parseInt(value, key, 0, 127);
    else if (key == "reverb") part.reverb = parseInt(value, key, 0, 127);
    else if (key == "velocity") part.velocity = parseInt(value, key, 1, 127);
    else if (key == "gate") part.gate = parseNumber(value, key);
    else fail("unknown part setting '" + key + "'");
  }
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(part.gate > 0 && part.gate <= 1)) fail("gate must be above 0 and at most 1");
  score.parts.push_back(std::move(part));
}

void parseLine(Score& score, const std::vector<std::string>& w) {
  const auto& keyword = w[0];
  // Callers pass at least one word. A first word ending in a colon names a part, which must have
  // been declared on an earlier line; its notes go on from where its last line stopped.
  if (keyword.back() == ':') {
    auto& part = findPart(score, std::string_view(keyword).substr(0, keyword.size() - 1));
    for (std::size_t i = 1; i < w.size(); ++i) play(score, part, w[i], 0);
  } else if (keyword == "part") {
    declarePart(score, w);
  } else if (keyword == "pattern") {
    if (w.size() < 3) fail("pattern needs a name and notes");
    // A second pattern of the same name replaces the first for the lines that follow; notes
    // already played stay as they are.
    score.patterns[w[1]] = {w.begin() + 2, w.end()};
  } else if (w.size() != 2) {
    // Checked before the branches below, which all read w[1].
    fail("'" + keyword + "' takes one value");
  } else if (keyword == "tempo") {
    score.tempo = parseNumber(w[1], keyword);
    // The lower limit also keeps a beat within the three bytes that the tempo event has: at 20 it
    // is 3000000 microseconds.
    if (!(score.tempo >= 20 && score.tempo <= 400)) fail("tempo must be 20 to 400");
  } else if (keyword == "beats") {
    score.beats = parseInt(w[1], keyword, 1, 32);
  } else if (keyword == "bars") {
    score.bars = parseInt(w[1], keyword, 1, 1000);
  } else {
    fail("unknown statement '" + keyword + "'");
  }
}

Score parseScore(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot open " + path);
  Score score;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    auto w = words(line.substr(0, line.find('#')));
    if (w.empty()) continue;
    try {
      parseLine(score, w);
    } catch (const std::exception& error) {
      // Thrown again with path and line number in front, so the helpers need not know where they
      // are in the score.
      fail(path + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  if (score.bars == 0) fail(path + ": no 'bars' given");
  // Each part must fill the loop exactly, or the copies in partTrack would overlap or leave a
  // hole. Eight bars of four beats need 15360 ticks.
  for (const auto& part : score.parts)
    if (part.position != score.loopTicks())
      fail(path + ": part " + part.name + " lasts " + beatsText(part.position) + " beats but the loop is " +
           beatsText(score.loopTicks()));
  return score;
}

// One MIDI event at an absolute time; the bytes leave out the delta time, which chunk works out
// after sorting.
struct Event {
  long tick;
  std::vector<std::uint8_t> bytes;
};

class Track {
 public:
  void meta(long tick, std::uint8_t type, std::vector<std::uint8_t> data) {
    std::vector<std::uint8_t> bytes{0xFF, type, static_cast<std::uint8_t>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    events_.push_back({tick, std::move(bytes)});
  }
  void channel(long tick, std::vector<std::uint8_t> bytes) { events_.push_back({tick, std::move(bytes)}); }

  // Serialises in time order; stable, so a note-off added before a note-on at the same tick stays first.
  std::vector<std::uint8_t> chunk(long end) {
    // The end-of-track event must come last. It is added last and the sort is stable, so this
    // holds as long as no event lies beyond `end`. It stays in the list, so chunk is meant to be
    // called once for a track.
    meta(end, 0x2F, {});
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::vector<std::uint8_t> data;
    long last = 0;
    for (const auto& event : events_) {
      // Each event stores the distance from the one before, which is why sorting has to come
      // first.
      writeVariable(data, event.tick - last);
      last = event.tick;
      data.insert(data.end(), event.bytes.begin(), event.bytes.end());
    }
    std::vector<std::uint8_t> result{'M', 'T', 'r', 'k'};
    writeBigEndian(result, data.size(), 4);
    result.insert(result.end(), data.begin(), data.end());
    return result;
  }

  static void writeBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    // Highest byte first: 480 in two bytes is 1, 224.
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }

 private:
  static void writeVariable(std::vector<std::uint8_t>& out, long value) {
    std::uint8_t groups[5];
    int count = 0;
    // Collects groups of seven bits, lowest first, then writes them in reverse with the top bit
    // set on all but the last: 480 becomes 0x83 0x60. The body runs once even for 0, which still
    // needs a byte.
    do groups[count++] = value & 0x7F;
    while ((value >>= 7) > 0);
    while (count-- > 0) out.push_back(groups[count] | (count > 0 ? 0x80 : 0));
  }

  std::vector<Event> events_;
};

std::vector<std::uint8_t> partTrack(const Part& part, long loop, int copies, long end) {
  Track track;
  // The kind of message sits in the high four bits and the channel, 0 to 15, in the low four.
  auto status = [&](std::uint8_t kind) { return static_cast<std::uint8_t>(kind | part.channel); };
  track.meta(0, 0x03, {part.name.begin(), part.name.end()});
  track.channel(0, {status(0xC0), static_cast<std::uint8_t>(part.program)});
  // Controllers 7, 10 and 91 are volume, pan and reverb send; at tick 0 and added before the
  // notes, they take effect before the first one sounds.
  track.channel(0, {status(0xB0), 7, static_cast<std::uint8_t>(part.volume)});
  track.channel(0, {status(0xB0), 10, static_cast<std::uint8_t>(part.pan)});
  track.channel(0, {status(0xB0), 91, static_cast<std::uint8_t>(part.reverb)});
  std::vector<Note> notes;
  // Copy n is shifted by n loops, so with a loop of 15360 ticks the second copy of a note at 480
  // starts at 15840.
  for (int copy = 0; copy < copies; ++copy)
    for (auto note : part.notes) notes.push_back({note.start + copy * loop, note.length, note.pitch, note.velocity});
  // Offs are added first so that a note ending where the same pitch starts again is released before it restarts.
  for (const auto& note : notes)
    track.channel(note.start + note.length, {status(0x80), static_cast<std::uint8_t>(note.pitch), 0});
  for (const auto& note : notes)
    track.channel(note.start,
                  {status(0x90), static_cast<std::uint8_t>(note.pitch), static_cast<std::uint8_t>(note.velocity)});
  return track.chunk(end);
}

void writeMidi(const Score& score, int copies, const std::string& path) {
  // A bar of silence after the copies lets the synthesiser render the last one in full.
  long end = copies * score.loopTicks() + score.barTicks();
  // The header chunk: six bytes of data, starting with format 1, several tracks played together.
  std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  // One more than the parts, for the conductor track that holds tempo and metre.
  Track::writeBigEndian(file, score.parts.size() + 1, 2);
  Track::writeBigEndian(file, ticksPerBeat, 2);

  Track conductor;
  std::vector<std::uint8_t> tempo;
  Track::writeBigEndian(tempo, score.microsecondsPerBeat(), 3);
  conductor.meta(0, 0x51, tempo);
  // The denominator is given as a power of two, so 2 means quarter notes, which matches a beat
  // being one quarter.
  conductor.meta(0, 0x58, {static_cast<std::uint8_t>(score.beats), 2, 24, 8});
  auto chunk = conductor.chunk(end);
  file.insert(file.end(), chunk.begin(), chunk.end());
  for (const auto& part : score.parts) {
    chunk = partTrack(part, score.loopTicks(), copies, end);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    int copies = 1;
    // The option is recognised only in front of both paths; once it is removed, the two paths are
    // at 0 and 1 either way.
    if (args.size() == 4 && args[0] == "--copies") {
      copies = parseInt(args[1], "copies", 1, 16);
      args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) fail("usage: score2midi [--copies N] SCORE OUT.mid");
    Score score = parseScore(args[0]);
    writeMidi(score, copies, args[1]);
    // The length of one loop, without copies or the silent bar: 32 beats at 120 give 16 seconds.
    // It uses the rounded microseconds that the file holds, so it agrees with what a synthesiser
    // plays.
    double seconds = score.loopTicks() / static_cast<double>(ticksPerBeat) * score.microsecondsPerBeat() / 1e6;
    std::cout << std::fixed << std::setprecision(6) << seconds << '\n';
  } catch (const std::exception& error) {
    std::cerr << "score2midi: " << error.what() << '\n';
    return 1;
  }
}
