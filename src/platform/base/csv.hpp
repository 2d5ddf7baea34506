// The one reader of CSV records, used by the data tables and the localisation. It reads UTF-8 bytes:
// - records are separated by line ends (CR or LF); bytes below 0x20 before a record are skipped, so
//   blank lines vanish and a CR LF pair is one separator;
// - the two characters backslash and "n" become a line break, in every cell (there is no way to write
//   them literally);
// - cells are split at commas with no trimming; a record that ends with a comma has an empty last cell;
// - a cell that starts with a double quote runs to the next single double quote, with "" for one quote;
//   it may hold commas and line ends, each line end byte becoming one line break (CR LF gives two);
// - a byte-order mark is kept as part of the first cell;
// - a quoted cell still open at the end of the data drops its whole record, silently;
// - an invalid UTF-8 sequence becomes U+FFFD.
// Text after a closing quote, up to the next comma, is kept as part of the cell, and a double quote
// elsewhere than at a cell's start is an ordinary character.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/bytes.hpp"

namespace brevink {

class CsvReader {
 public:
  /// Reads from `data`, which must outlive the reader.
  explicit CsvReader(ByteSpan data) : _data(data) {}

  /// Reads the next record; false at the end of the data.
  bool Next();

  /// The cells of the record last read; valid until the next call of Next.
  std::span<const std::string_view> Cells() const { return _cells; }

  /// Calls `visit` with the cells of each remaining record, as a span of string views.
  template <class Visit>
  void ForEach(Visit&& visit) {
    while (Next()) visit(Cells());
  }

 private:
  void ScanUnquoted();
  bool ScanQuoted();
  void FinishCell(std::size_t start);

  ByteSpan _data;
  std::size_t _position = 0;
  std::string _text;                                         // the record's cells, one after another
  std::vector<std::pair<std::size_t, std::size_t>> _bounds;  // start and length of each cell in _text
  std::vector<std::string_view> _cells;
};

}  // namespace brevink
