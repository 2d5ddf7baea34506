// Text helpers: the one splitter, trimming, case-insensitive comparison of ASCII letters, and UTF-8
// checks and counts. Texts are UTF-8 everywhere, but the game's rules count the length of a text in
// UTF-16 units, so both counts are offered.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevink {

/// The pieces of a text between its separators, as views into the text, found one at a time as a loop
/// asks for them: nothing is allocated. Empty pieces are kept: "a,,b" gives three pieces, "" gives one,
/// ",a," gives "", "a" and "". This is the one splitter; Split and SplitAny copy its pieces.
class TextPieces {
  // What the search needs, shared by the range and its iterators.
  struct Search {
    std::string_view text;
    std::string_view separators;
    char separator = '\0';
    bool single = false;  // one separator, found by the fast search for a byte
    std::size_t Find(std::size_t from) const {
      return single ? text.find(separator, from) : text.find_first_of(separators, from);
    }
  };

 public:
  class iterator {
   public:
    using value_type = std::string_view;
    using reference = std::string_view;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    iterator() = default;
    std::string_view operator*() const {
      return _end == std::string_view::npos ? _search.text.substr(_start) : _search.text.substr(_start, _end - _start);
    }
    iterator& operator++() {
      if (_end == std::string_view::npos) {
        _start = std::string_view::npos;
      } else {
        _start = _end + 1;
        _end = _search.Find(_start);
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return _start == other._start; }
    bool operator==(std::default_sentinel_t) const { return _start == std::string_view::npos; }

   private:
    friend class TextPieces;
    explicit iterator(const Search& search) : _search(search), _start(0), _end(search.Find(0)) {}

    Search _search;
    std::size_t _start = std::string_view::npos;  // npos once past the last piece
    std::size_t _end = std::string_view::npos;    // the separator after the piece; npos for the last piece
  };

  TextPieces(std::string_view text, char separator) : _search{text, {}, separator, true} {}
  /// Splitting at any of the characters of `separators` (each a single byte; none gives the whole text
  /// as one piece). They are not copied: they must outlive the pieces.
  TextPieces(std::string_view text, std::string_view separators)
      : _search{text, separators, separators.size() == 1 ? separators[0] : '\0', separators.size() == 1} {}

  iterator begin() const { return iterator(_search); }
  std::default_sentinel_t end() const { return {}; }
  /// How many pieces there are: one more than there are separators.
  std::size_t Count() const;
  /// Fills `out` with the first pieces, as many as fit, and answers how many pieces there are in all, so
  /// that a record of a fixed number of fields is split and checked without allocating.
  std::size_t Into(std::span<std::string_view> out) const;

 private:
  Search _search;
};

/// The pieces between every `separator`, as views; see TextPieces.
inline TextPieces SplitView(std::string_view text, char separator) { return {text, separator}; }
/// The pieces between every `separator`, copied: "a,,b" gives three pieces, "" gives one.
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
