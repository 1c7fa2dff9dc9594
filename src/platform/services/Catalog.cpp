/*
 * Reads a .mo file into a map from key to translation, and looks texts up in it. parse settles the
 * byte order by the magic number, then checks each offset and length against the file's size
 * before using it. The entry with an empty msgid supplies the plural rule, which findPlural uses
 * to pick one of the stored forms.
 */
#include "platform/services/Catalog.h"

#include <cstdint>

namespace eng {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;

struct Words {
  std::string_view bytes;
  bool swapped = false;
  std::optional<std::uint32_t> at(size_t offset) const {
    // Subtracting only after the first test avoids an offset sum that could wrap around.
    if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      // The highest byte is taken first: index 3 down to 0 in a little-endian file, 0 up to 3 in a
      // swapped one.
      const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + (swapped ? i : 3 - i)]));
      v = (v << 8) | b;
    }
    return v;
  }
  // The string of the table entry (length, offset) at `entry`.
  std::optional<std::string_view> string(size_t entry) const {
    auto length = at(entry), offset = at(entry + 4);
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

}  // namespace

std::string Catalog::key(std::string_view context, std::string_view english) {
  std::string k;
  if (!context.empty()) (k = context) += '\x04';
  return k += english;
}

std::optional<Catalog> Catalog::parse(std::string_view bytes, std::string& why) {
  Words w{bytes};
  auto magic = w.at(0);
  if (magic && *magic != kMagic) {
    w.swapped = true;
    magic = w.at(0);
  }
  if (!magic || *magic != kMagic) {
    why = "not a gettext catalog";
    return std::nullopt;
  }
  auto revision = w.at(4), count = w.at(8), originals = w.at(12), translations = w.at(16);
  if (!revision || (*revision >> 16) != 0 || !count || !originals || !translations) {
    why = "a catalog of an unknown revision";
    return std::nullopt;
  }
  // Each entry takes 8 bytes in a table, so a file of 100 bytes can hold 12 at most; a larger
  // count is refused before the loop.
  if (*count > bytes.size() / 8) {
    why = "a catalog cut short";
    return std::nullopt;
  }
  Catalog c;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto original = w.string(size_t(*originals) + 8 * size_t(i));
    auto translation = w.string(size_t(*translations) + 8 * size_t(i));
    if (!original || !translation) {
      why = "a catalog cut short";
      return std::nullopt;
    }
    if (original->empty()) {
      c.plural_ = PluralRule::fromHeader(std::string(*translation));
      continue;
    }
    // A plural entry's msgid is the singular, a NUL, then the plural: it is found by its singular.
    const std::string_view singular = original->substr(0, original->find('\0'));
    c.entries_[std::string(singular)] = std::string(*translation);
  }
  return c;
}

const std::string* Catalog::find(std::string_view context, std::string_view english) const {
  auto it = entries_.find(key(context, english));
  // An empty translation counts as none, so the caller shows the English text.
  return it == entries_.end() || it->second.empty() ? nullptr : &it->second;
}

std::string_view Catalog::findPlural(std::string_view context, std::string_view english, unsigned long n) const {
  const std::string* forms = find(context, english);
  if (!forms) return {};
  std::string_view rest(*forms);
  // Each step drops one form: with "Tag", a NUL and "Tage" stored, form 1 drops "Tag" and leaves
  // "Tage". A text with too few forms gives an empty view.
  for (int f = plural_.form(n); f > 0; --f) {
    const size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) return {};
    rest.remove_prefix(nul + 1);
  }
  return rest.substr(0, rest.find('\0'));
}

}  // namespace eng
