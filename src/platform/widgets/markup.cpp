/*
 * Splits label text into single characters, each with the colour in force where it stands.
 * ParseMarkup decodes the text to UTF-32 so that one index is one code point, then walks it with a
 * stack of open colours; StripMarkup encodes the same result back without the colours.
 */
#include "platform/widgets/markup.hpp"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace brevink {

namespace {

constexpr std::size_t kColorTagLength = 8;  // "[rrggbb]"
constexpr std::size_t kEndTagLength = 3;    // "[-]"

std::u32string Decode(std::string_view text) {
  // Most texts (names, counts, numbers) are plain ASCII, which has nothing to check or combine.
  if (std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    return std::u32string(text.begin(), text.end());
  }
  // utf8to32 throws on invalid bytes, so they are replaced first.
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string decoded;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
  return decoded;
}

/// The colour of a "[rrggbb]" tag at `at`, if one starts there.
std::optional<Color> ColorTagAt(const std::u32string& text, std::size_t at) {
  if (at + kColorTagLength > text.size() || text[at] != U'[' || text[at + kColorTagLength - 1] != U']') {
    return std::nullopt;
  }
  std::string digits;
  for (std::size_t index = at + 1; index < at + kColorTagLength - 1; ++index) {
    // Narrowing to char would otherwise turn a character such as U+0130 into the digit 0 (0x30).
    if (text[index] > 0x7F) return std::nullopt;
    digits.push_back(static_cast<char>(text[index]));
  }
  return ParseHexColor(digits);
}

bool EndTagAt(const std::u32string& text, std::size_t at) {
  return at + kEndTagLength <= text.size() && text[at] == U'[' && text[at + 1] == U'-' && text[at + 2] == U']';
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool parse_markup) {
  std::u32string decoded = Decode(text);
  std::vector<StyledCharacter> printed;
  printed.reserve(decoded.size());
  // In "[ff0000]a[00ff00]b[-]c", b takes the second colour and c the first again.
  std::vector<Color> colors;
  for (std::size_t at = 0; at < decoded.size();) {
    if (parse_markup && decoded[at] == U'[') {
      if (auto color = ColorTagAt(decoded, at)) {
        colors.push_back(*color);
        at += kColorTagLength;
        continue;
      }
      if (EndTagAt(decoded, at)) {
        // A "[-]" with no colour open is still removed from the text.
        if (!colors.empty()) colors.pop_back();
        at += kEndTagLength;
        continue;
      }
    }
    // A bracket that starts no tag ends up here and is printed.
    StyledCharacter styled{decoded[at], std::nullopt};
    if (!colors.empty()) styled.color = colors.back();
    printed.push_back(styled);
    ++at;
  }
  return printed;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const StyledCharacter& styled : ParseMarkup(text)) utf8::append(styled.character, std::back_inserter(plain));
  return plain;
}

}  // namespace brevink
