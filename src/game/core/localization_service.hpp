// LocalizationService: the running engine's localisation table, the texts shown to the player by key
// in the current language. The start-up sets the table; until then a key stands for itself and the
// language is unknown ("").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/widgets/localization.hpp"

namespace brevink {

class Engine;

class LocalizationService {
 public:
  explicit LocalizationService(Engine&) {}

  static LocalizationService& Current();

  /// The table in use; null while none was set.
  const std::shared_ptr<Localization>& Table() const { return _table; }
  void SetTable(std::shared_ptr<Localization> table) { _table = std::move(table); }

  /// The text of `key` in the current language; the key itself when there is none.
  static std::string Get(std::string_view key);
  /// The current language's name ("English", "Chinese"); "" while no table is set.
  static std::string Language();

 private:
  std::shared_ptr<Localization> _table;
};

}  // namespace brevink
