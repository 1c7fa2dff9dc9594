#pragma once
#include <cstddef>
#include <string>

namespace eng {

// Text from outside (a script's target name, a value) as a message or the trace shows it: whole up
// to `most` bytes, else its start (never cut inside a UTF-8 character) and how long it was, so
// that a 10 MB name never makes a 10 MB line.
std::string shortText(const std::string& text, std::size_t most = 80);

}  // namespace eng
