/*
 * Cuts long text by bytes and appends its full length.
 */
#include "platform/core/ShortText.h"

namespace eng {

std::string shortText(const std::string& text, std::size_t most) {
  if (text.size() <= most) return text;
  // With `most` 80 and a two-byte character at bytes 79 and 80, the cut moves back to 79.
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace eng
