/*
 * Splits UTF-8 bytes into CSV records, one per call of Next. A record's decoded cells are gathered
 * end to end in one shared string, with their offsets noted beside it. For each cell, Next runs
 * the quoted scan if a quote comes first, then the unquoted scan, then the finishing step that
 * mends bad UTF-8. Views of the cells are made last, once the string has stopped growing.
 */
#include "platform/base/csv.hpp"

#include <utf8.h>

#include <array>
#include <iterator>

namespace brevink {

namespace {

constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kFirstPrintable = 0x20;

constexpr bool IsLineEnd(std::uint8_t byte) { return byte == kLineFeed || byte == kCarriageReturn; }

/// Bytes that end a run of plain text: in an unquoted cell, and in a quoted one.
constexpr auto MakeStops(char extra) {
  // Indexed by byte value, so the table needs all 256 entries for bytes above 0x7F to be looked up
  // without a range check.
  std::array<bool, 256> stops{};
  stops[kLineFeed] = stops[kCarriageReturn] = stops['\\'] = true;
  stops[static_cast<unsigned char>(extra)] = true;
  return stops;
}
constexpr auto kUnquotedStops = MakeStops(',');
constexpr auto kQuotedStops = MakeStops('"');

// Gathers the bits of the whole text without an early exit. Pure ASCII is valid UTF-8, so such
// cells skip the costlier validation.
bool HasHighByte(std::string_view text) {
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return (any & 0x80) != 0;
}

}  // namespace

bool CsvReader::Next() {
  _text.clear();
  _bounds.clear();
  _cells.clear();
  while (_position < _data.size() && _data[_position] < kFirstPrintable) ++_position;
  if (_position >= _data.size()) return false;

  for (;;) {
    std::size_t start = _text.size();
    // After the closing quote the unquoted scan still runs, so `"a"b,` yields the cell `ab`.
    if (_position < _data.size() && _data[_position] == '"' && !ScanQuoted()) {
      _text.clear();
      _bounds.clear();
      return false;
    }
    ScanUnquoted();
    FinishCell(start);
    if (_position < _data.size() && _data[_position] == ',') {
      ++_position;
      continue;
    }
    break;  // at a line end or the end of the data
  }

  // Appending may move the string's buffer, so views taken during the scan could dangle; offsets
  // survive the move.
  _cells.reserve(_bounds.size());
  for (auto [start, length] : _bounds) _cells.emplace_back(_text.data() + start, length);
  return true;
}

void CsvReader::ScanUnquoted() {
  const std::size_t end = _data.size();
  for (;;) {
    std::size_t run = _position;
    while (run < end && !kUnquotedStops[_data[run]]) ++run;
    _text.append(reinterpret_cast<const char*>(_data.data() + _position), run - _position);
    _position = run;
    if (_position >= end || _data[_position] != '\\') return;
    if (_position + 1 < end && _data[_position + 1] == 'n') {
      _text += '\n';
      _position += 2;
    } else {
      // A backslash before anything but "n" stays as it is, and the next byte is scanned afresh.
      _text += '\\';
      ++_position;
    }
  }
}

bool CsvReader::ScanQuoted() {
  const std::size_t end = _data.size();
  ++_position;  // the opening quote
  for (;;) {
    std::size_t run = _position;
    while (run < end && !kQuotedStops[_data[run]]) ++run;
    _text.append(reinterpret_cast<const char*>(_data.data() + _position), run - _position);
    _position = run;
    if (_position >= end) return false;  // still open at the end of the data
    std::uint8_t byte = _data[_position];
    bool has_next = _position + 1 < end;
    if (IsLineEnd(byte)) {
      _text += '\n';
      ++_position;
    } else if (byte == '\\') {
      bool line_break = has_next && _data[_position + 1] == 'n';
      _text += line_break ? '\n' : '\\';
      _position += line_break ? 2 : 1;
    } else if (has_next && _data[_position + 1] == '"') {
      // `"a""b"` gives `a"b`. The doubled quote must be tested before the closing one.
      _text += '"';
      _position += 2;
    } else {
      ++_position;  // the closing quote
      return true;
    }
  }
}

void CsvReader::FinishCell(std::size_t start) {
  std::string_view cell(_text.data() + start, _text.size() - start);
  if (HasHighByte(cell) && !utf8::is_valid(cell.begin(), cell.end())) {
    std::string mended;
    utf8::replace_invalid(cell.begin(), cell.end(), std::back_inserter(mended));
    // The cell views this same string, so the mended copy must be complete before the resize.
    _text.resize(start);
    _text += mended;
  }
  _bounds.emplace_back(start, _text.size() - start);
}

}  // namespace brevink
