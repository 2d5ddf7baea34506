// The labels' inline colour mark-up: "[rrggbb]" (six hexadecimal digits of either case) starts a
// colour, "[-]" returns to the one before. A tag left open colours the rest of the text. Any other
// bracketed text, such as "[1 - 5]" or "[3.2% - 4%]", is printed as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.hpp"

namespace brevink {

struct StyledCharacter {
  char32_t character = 0;
  /// The mark-up's colour, none for the label's own.
  std::optional<Color> color;
};

/// The printed characters of `text` (UTF-8; invalid bytes become U+FFFD); with `parse_markup` off,
/// every character is printed as it stands.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool parse_markup = true);
/// The text without its colour tags.
std::string StripMarkup(std::string_view text);

}  // namespace brevink
