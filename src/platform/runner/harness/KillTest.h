#pragma once
#include <cstdint>
#include <iosfwd>

namespace eng {

// The kill harness: a child process flips the music and sound switches and rewrites a note in a
// settings file as fast as it can, and is killed (SIGKILL) at a random moment, again and again.
// After each kill the file must load cleanly through the game's own settings, holding exactly
// the state of the last change the child finished or of the one it was writing: never a mix,
// never damaged. Every fourth kill follows damage done to the file (one bad byte, or the file cut
// short), so that it comes while the game replaces a damaged file: no key may be lost then either.
// Returns 0 when every kill left such a file, 1 when the harness could not run,
// 3 when a file was wrong (each is printed).
int runKillTest(int kills, std::uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace eng
