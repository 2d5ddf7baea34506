// ForgeData: one forging recipe of the forging dialog and its state, as the server lists it: its row
// in the forging table, whether it is unlocked, and the values that recipe lists sort and draw by.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "game/hotfix/shared_record_codec.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct ForgeDataStatic;

class ForgeData {
 public:
  /// A recipe's id and unlocked flag as the server writes them: "id^flag" or "id" (unlocked).
  struct Text {
    int32_t id = 0;
    bool is_unlock = false;
  };
  /// One item of a cost: how many it takes and how many the bag holds.
  struct Cost {
    int32_t required = 0;
    int32_t held = 0;
  };

  static void Describe(Type<ForgeData>& type);

  /// The recipe that `v` names, with its table row; null, with the error logged, for a malformed
  /// text or an id without a row.
  static Ref<ForgeData> Load(std::string_view v);
  /// The id and flag of `v`; none unless it is one or two integers joined by '^'.
  static std::optional<Text> ParseText(std::string_view v);

  /// Takes over the unlocked flag only.
  void Update(const ForgeData& data);

  /// Unlocked, or meeting the row's reputation requirement for being shown.
  bool IsVisible() const;
  /// Locked, and the bag holds the whole unlock cost.
  bool IsUnlockable() const;
  /// How many times the bag pays the forging cost; 0 while locked.
  int32_t AvailableForgeCount() const;
  /// Keeps IsUnlockable, AvailableForgeCount and IsVisible, in that order, for views of many recipes.
  void CacheValues();

  /// True when every item of the cost is held in its count.
  static bool HoldsAll(const std::vector<Cost>& cost);
  /// The least number of whole payments over the cost's items; an item that takes none gives 0, and an
  /// empty cost can be paid without end.
  static int32_t AffordableCopies(const std::vector<Cost>& cost);

  static constexpr int32_t kUnlimited = std::numeric_limits<int32_t>::max();

  int32_t _id = 0;
  bool _is_unlock = false;
  Ref<ForgeDataStatic> _static_data;
  bool _is_unlockable_cached = false;
  int32_t _available_forge_count_cached = 0;
  bool _is_visible_cached = false;
};

template <>
struct FieldCodec<ForgeData> : SharedRecordCodec<ForgeData> {};

}  // namespace brevink
