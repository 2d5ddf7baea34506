// Text helpers: the one splitter, trimming, case-insensitive comparison of ASCII letters, and UTF-8
// checks and counts. Texts are UTF-8 everywhere, but the game's rules count the length of a text in
// UTF-16 units, so both counts are offered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevink {

/// The pieces between every `separator`, empty pieces kept: "a,,b" gives three pieces, "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The same, splitting at any of the characters of `separators` (each a single byte).
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
/// The pieces joined with `separator` between them.
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the white space at either end: ASCII blanks and controls TAB to CR, and the Unicode
/// spaces (no-break, ideographic and the like).
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Comparison that ignores the case of ASCII letters; other characters compare by their bytes.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareIgnoreCase(std::string_view a, std::string_view b);
/// ASCII letters changed; every other byte kept.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsValidUtf8(std::string_view text);
/// The text with each invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string ReplaceInvalidUtf8(std::string_view text);
/// Code points; an invalid sequence counts as the one U+FFFD that would replace it.
std::size_t CountCodePoints(std::string_view text);
/// UTF-16 units, the length of the text as a 16-bit string: code points past U+FFFF count two.
std::size_t CountUtf16Units(std::string_view text);
/// The first `count` code points (all of the text when it has fewer), invalid sequences replaced.
std::string Utf8Prefix(std::string_view text, std::size_t count);

/// Conversion to and from 16-bit strings; invalid input is replaced by U+FFFD first.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace brevink
