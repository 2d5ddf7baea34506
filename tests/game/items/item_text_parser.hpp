// A stand-in for the hot-update item parser: it reads the four-field item text
// ("type^level^uni_id^count") into a material, and rejects any other text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/hotfix/data_parse.hpp"
#include "game/items/mat.hpp"
#include "platform/base/error.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

class ItemTextParser : public DataParse {
 public:
  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string&) override { return {}; }
  Ref<MailData> MailData_Load(const boost::json::object&) override { return nullptr; }
  Ref<MailUpdateData> MailUpdateData_Load(const std::string&) override { return nullptr; }
  Ref<ActionData> ActionData_Load(const std::string&) override { return nullptr; }
  Ref<ItemBase> ItemBase_Load(const std::string& item_str) override {
    std::array<std::string_view, 4> parts;
    if (SplitView(item_str, '^').Into(parts) != parts.size()) return nullptr;
    int32_t numbers[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!TryParseInt32(parts[i], numbers[i])) return nullptr;
    }
    return MakeRef<Mat>(static_cast<eItemType>(numbers[0]), numbers[1], numbers[2], numbers[3]);
  }

  /// Registers a fresh parser as the single instance.
  static void Install() { DataParse::SetInstance(MakeRef<ItemTextParser>()); }
};

/// The same parser that also reads rewards: item texts separated by '|', counting its calls.
class AwardTextParser : public ItemTextParser {
 public:
  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string& award) override {
    ++calls;
    std::vector<Ref<ItemBase>> items;
    for (const std::string& piece : Split(award, '|')) {
      if (Ref<ItemBase> item = ItemBase_Load(piece)) items.push_back(item);
    }
    return items;
  }
  int calls = 0;
};

/// The same parser, failing with an error, as a script may, on texts that start with "boom".
class FailingItemParser : public ItemTextParser {
 public:
  Ref<ItemBase> ItemBase_Load(const std::string& item_str) override {
    if (item_str.starts_with("boom")) throw ParseError("the item parser failed");
    return ItemTextParser::ItemBase_Load(item_str);
  }

  static void Install() { DataParse::SetInstance(MakeRef<FailingItemParser>()); }
};

}  // namespace brevink
