/*
 * Looks texts up by key in a table read from CSV, with one column per language. Load fills the
 * table, and ChooseColumn turns the current language into _column, the index that Get reads from a
 * key's row. _column depends on both _languages and _chosen_language, so whatever changes either
 * must call ChooseColumn again.
 */
#include "platform/widgets/localization.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/csv.hpp"
#include "platform/base/files.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace {
constexpr std::string_view kLogContext = "localization";
}

Localization::Localization(std::filesystem::path built_in_file) : _built_in_file(std::move(built_in_file)) { Reload(); }

std::string Localization::Get(std::string_view key) const {
  if (!_column) return std::string(key);
  auto it = _texts.find(key);
  // A row can be shorter than the header, so the column is checked against the row found.
  if (it == _texts.end() || *_column >= it->second.size()) return std::string(key);
  return it->second[*_column];
}

std::string Localization::Language() const {
  if (!_chosen_language.empty() || _languages.empty()) return _chosen_language;
  return _languages.front();
}

void Localization::SetLanguage(std::string_view language) {
  // Kept even when the table lacks it, so a later Reload that brings the language picks it up.
  _chosen_language = language;
  ChooseColumn();
  if (!_column && !_languages.empty()) {
    LogWarning(fmt::format("no texts in the language \"{}\"", language), kLogContext);
  }
}

bool Localization::Reload() {
  std::string file_name = _built_in_file.filename().string();
  if (_load_hook) {
    // Once the hook answers, its bytes decide: if they fail to load, the built-in file is not
    // tried.
    if (std::optional<Bytes> bytes = _load_hook(file_name)) return Load(*bytes, file_name);
  }
  std::optional<Bytes> bytes = ReadFile(_built_in_file);
  if (!bytes) {
    LogError("cannot read " + _built_in_file.string(), kLogContext);
    return false;
  }
  return Load(*bytes, _built_in_file.string());
}

bool Localization::Load(ByteSpan bytes, std::string_view source) {
  CsvReader reader(bytes);
  if (!reader.Next() || reader.Cells().size() < 2) {
    LogError(fmt::format("{} has no header naming the key column and a language", source), kLogContext);
    return false;
  }
  std::vector<std::string> languages(reader.Cells().begin() + 1, reader.Cells().end());
  for (auto it = languages.begin(); it != languages.end(); ++it) {
    if (std::find(languages.begin(), it, *it) != it) {
      LogError(fmt::format("{} names the language \"{}\" twice", source, *it), kLogContext);
      return false;
    }
  }

  TextTable texts;
  reader.ForEach([&](std::span<const std::string_view> cells) {
    // Under the header "KEY,English,Chinese", the record "hi,Hello" stores one text, and Get in
    // Chinese then returns "hi".
    std::size_t count = std::min(cells.size() - 1, languages.size());
    auto [it, added] = texts.try_emplace(std::string(cells[0]));
    if (!added) {
      LogWarning(fmt::format("{} repeats the key \"{}\"; its first texts stay", source, cells[0]), kLogContext);
      return;
    }
    it->second.assign(cells.begin() + 1, cells.begin() + 1 + static_cast<std::ptrdiff_t>(count));
  });

  // Nothing is replaced until the whole source is read, so a bad header leaves the old table in
  // use.
  _languages = std::move(languages);
  _texts = std::move(texts);
  ChooseColumn();
  return true;
}

void Localization::ChooseColumn() {
  std::string language = Language();
  auto it = std::find(_languages.begin(), _languages.end(), language);
  _column = it == _languages.end() ? std::nullopt : std::optional<std::size_t>(it - _languages.begin());
}

}  // namespace brevink
