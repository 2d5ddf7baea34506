// A scene with the player data and the reply applier, recording dialogs, the stand-in item parser,
// the character templates and a hero template, so that a test states only the replies it applies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/tables/table_fixture.hpp"

namespace brevink {

class DataControl;
class GlobalThings;
class NetworkDataManager;
class ShopManager;

class ReplyFixture : public TableFixture {
 protected:
  ReplyFixture();
  ~ReplyFixture() override;

  /// Applies an action list of (code, value) pairs as the reply to `request`.
  void Apply(const std::vector<std::pair<int32_t, std::string>>& actions, int64_t session_id = 1,
             const std::string& request = "Request");
  /// Applies `body` as an action list reply, or as a reply of `type`.
  void ApplyJson(std::string_view body);
  void ApplyJson(std::string_view body, int32_t type);
  void SetSchema(std::string account_keys, std::string unit_keys);
  /// The recorded calls of one dialog operation, as texts.
  std::vector<std::string> CallsOf(std::string_view prefix) const;
  /// The items recorded by the bag dialog's `operation`, each as its type, "@" and the call's other two
  /// arguments: "101@0:true".
  std::vector<std::string> ItemsGivenToBag(std::string_view operation) const;

  Handle<GlobalThings> things;
  Handle<DataControl> data;
  Handle<NetworkDataManager> applier;
  Handle<ShopManager> shops;
};

}  // namespace brevink
