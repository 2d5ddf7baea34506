// Texts shown to the player, by key, in the current language.
//
// A localisation file is CSV (see CsvReader). Its first record is the header: the name of the key
// column, then one name per language, for example "KEY,English,Chinese". Every later record holds a
// key and then its texts in the header's order; a record may stop early (the later languages have no
// text for that key), and cells past the header's count are ignored. A key that occurs again keeps its
// first texts, with a warning.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/bytes.hpp"
#include "platform/base/format.hpp"

namespace brevink {

class Localization {
 public:
  /// Answers a request for a localisation file by name with its bytes, or none to fall back.
  using LoadHook = std::function<std::optional<Bytes>(std::string_view file_name)>;

  /// Loads the built-in table from `built_in_file`; when that fails the table is empty (logged).
  explicit Localization(std::filesystem::path built_in_file);

  /// The text of `key` in the current language; the key itself when there is none.
  std::string Get(std::string_view key) const;
  /// The text of `key` used as a "{0}" format of `args`; raises FormatError when the text is malformed
  /// or names an argument past those given.
  template <class... A>
  std::string Format(std::string_view key, const A&... args) const {
    return brevink::Format(Get(key), args...);
  }

  /// The chosen language, or the table's first one while none was chosen.
  std::string Language() const;
  /// Chooses a language by its header name ("Chinese", "English"); one the table lacks gives keys.
  void SetLanguage(std::string_view language);
  /// The languages of the table, in the header's order.
  const std::vector<std::string>& Languages() const { return _languages; }

  /// Sets the hook that Reload asks first; an empty hook removes it.
  void SetLoadHook(LoadHook hook) { _load_hook = std::move(hook); }

  /// Loads the table again: from the hook's bytes when it answers (asked with the built-in file's
  /// name), otherwise from the built-in file. False, with the table unchanged, when that fails.
  bool Reload();

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using TextTable = std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>>;

  bool Load(ByteSpan bytes, std::string_view source);
  void ChooseColumn();

  std::filesystem::path _built_in_file;
  LoadHook _load_hook;
  std::vector<std::string> _languages;
  TextTable _texts;
  std::string _chosen_language;
  std::optional<std::size_t> _column;  // index of the current language among _languages
};

}  // namespace brevink
