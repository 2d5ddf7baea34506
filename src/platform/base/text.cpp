/*
 * Splits, trims, compares and converts UTF-8 text without using the locale. Trimming returns views
 * into the caller's text, which must outlive them, while Split and SplitAny return copies. The
 * functions that count, cut or convert characters first pass their input through ValidUtf8,
 * because the unchecked utf8 calls they use rely on well-formed input. Case handling covers ASCII
 * letters only.
 */
#include "platform/base/text.hpp"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace brevink {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Bytes of multi-byte UTF-8 characters lie outside the range and pass unchanged, so the length
// stays the same too.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The Unicode spaces beyond ASCII, as UTF-8: next line, no-break, ogham, the typographic spaces,
// line and paragraph separators, narrow no-break, medium mathematical and ideographic space.
constexpr std::string_view kUnicodeSpaces[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

// Length in bytes of the white space character at the start of `text`, or 0.
std::size_t LeadingSpace(std::string_view text) {
  // front() needs at least one byte; the 0 also ends the loop in TrimStart once everything is
  // removed.
  if (text.empty()) return 0;
  if (IsAsciiSpace(text.front())) return 1;
  for (std::string_view space : kUnicodeSpaces) {
    if (text.starts_with(space)) return space.size();
  }
  return 0;
}

// Length in bytes of the white space character at the end of `text`, or 0.
std::size_t TrailingSpace(std::string_view text) {
  if (text.empty()) return 0;
  if (IsAsciiSpace(text.back())) return 1;
  for (std::string_view space : kUnicodeSpaces) {
    // Each listed encoding starts with a lead byte, so in valid text a match cannot be the tail of
    // another character.
    if (text.ends_with(space)) return space.size();
  }
  return 0;
}

// The text itself when it is valid, else a repaired copy kept in `storage`.
std::string_view ValidUtf8(std::string_view text, std::string& storage) {
  // The result points into either `text` or `storage`, so both must outlive it.
  if (utf8::is_valid(text.begin(), text.end())) return text;
  storage.clear();
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(storage));
  return storage;
}

}  // namespace

// There is one piece more than there are separators: "a,,b" cut at commas has three, the middle
// one empty, and an empty text has one.
std::size_t TextPieces::Count() const {
  const std::string_view text = _search.text;
  if (_search.single) return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), _search.separator));
  return 1 + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [this](char c) {
           return _search.separators.find(c) != std::string_view::npos;
         }));
}

// Fills as many slots as `out` has but returns the full number of pieces, so a result above
// out.size() tells the caller that some were left out. With "a,b,c" and two slots, it stores "a"
// and "b" and returns 3.
std::size_t TextPieces::Into(std::span<std::string_view> out) const {
  const std::string_view text = _search.text;
  if (!_search.single) {
    std::size_t count = 0;
    for (std::string_view piece : *this) {
      if (count < out.size()) out[count] = piece;
      ++count;
    }
    return count;
  }
  // The fields of a record are short: a plain walk finds their ends sooner than a search call per field.
  const char* from = text.data();
  const char* const end = from + text.size();
  for (std::size_t count = 0; count < out.size(); ++count) {
    const char* at = from;
    while (at != end && *at != _search.separator) ++at;
    out[count] = std::string_view(from, static_cast<std::size_t>(at - from));
    // The text ended before the slots did, so this was the last piece; slots after it keep their
    // old content.
    if (at == end) return count + 1;
    from = at + 1;
  }
  // The pieces that do not fit are only counted.
  return out.size() + 1 + static_cast<std::size_t>(std::count(from, end, _search.separator));
}

namespace {

std::vector<std::string> CopyPieces(const TextPieces& pieces) {
  std::vector<std::string> copies;
  // Count walks the text once more, but the vector then never has to grow.
  copies.reserve(pieces.Count());
  for (std::string_view piece : pieces) copies.emplace_back(piece);
  return copies;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) { return CopyPieces({text, separator}); }

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
  return CopyPieces({text, separators});
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Separators go only between pieces, so an empty list gives an empty text and a single piece
    // comes back unchanged.
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string_view TrimStart(std::string_view text) {
  while (std::size_t length = LeadingSpace(text)) text.remove_prefix(length);
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (std::size_t length = TrailingSpace(text)) text.remove_suffix(length);
  return text;
}

// A text of nothing but white space becomes empty in TrimStart, and TrimEnd then has nothing to
// do.
std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

int CompareIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With the common part equal, the shorter text comes first: "ab" before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LowerAscii);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpperAscii);
  return result;
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string storage;
  // Copied into the result before `storage` goes away.
  return std::string(ValidUtf8(text, storage));
}

std::size_t CountCodePoints(std::string_view text) {
  std::string storage;
  std::string_view valid = ValidUtf8(text, storage);
  return static_cast<std::size_t>(utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::size_t CountUtf16Units(std::string_view text) {
  std::string storage;
  std::string_view valid = ValidUtf8(text, storage);
  std::size_t count = 0;
  // A code point above 0xFFFF takes a surrogate pair in UTF-16: U+1F600 counts as 2, "é" as 1.
  for (auto it = valid.begin(); it != valid.end();) count += utf8::unchecked::next(it) > 0xFFFF ? 2 : 1;
  return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
  std::string storage;
  std::string_view valid = ValidUtf8(text, storage);
  auto it = valid.begin();
  // Steps over whole code points, so the cut never splits one; a count beyond the end gives the
  // whole text.
  for (std::size_t i = 0; i < count && it != valid.end(); ++i) utf8::unchecked::next(it);
  return std::string(valid.begin(), it);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::string storage;
  std::string_view valid = ValidUtf8(text, storage);
  std::u16string result;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
  return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  auto it = text.begin();
  while (it != text.end()) {
    char32_t unit = *it++;
    char32_t c = unit;
    // The end is tested before the next unit is read, so a high surrogate in last place falls
    // through to the replacement below.
    if (unit >= 0xD800 && unit <= 0xDBFF && it != text.end() && *it >= 0xDC00 && *it <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The second
      // unit is consumed here.
      c = 0x10000 + ((unit - 0xD800) << 10) + (*it++ - 0xDC00);
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // Only this unit is consumed; the one after it is read on its own in the next round.
      c = 0xFFFD;  // a lone surrogate
    }
    utf8::unchecked::append(c, std::back_inserter(result));
  }
  return result;
}

}  // namespace brevink
