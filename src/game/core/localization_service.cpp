/*
 * Static look-ups that fetch the running engine's service on each call and test its table pointer
 * first, so callers may ask before a table is set.
 */
#include "game/core/localization_service.hpp"

#include "platform/engine/engine.hpp"

namespace brevink {

LocalizationService& LocalizationService::Current() { return Engine::Current().Service<LocalizationService>(); }

std::string LocalizationService::Get(std::string_view key) {
  const auto& table = Current().Table();
  return table ? table->Get(key) : std::string(key);
}

std::string LocalizationService::Language() {
  const auto& table = Current().Table();
  return table ? table->Language() : std::string();
}

}  // namespace brevink
