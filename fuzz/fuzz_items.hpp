// The item parser that the fuzzers install in place of the hot-update side's: the same rules as the
// sample's ("type^level^uni_id^count", a magic tool with its quality after them, reward lists joined by
// ','), so that tables and replies that hold items turn them into the same kinds of record.
#pragma once

#include <string>
#include <vector>

#include "game/hotfix/data_parse.hpp"
#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink::fuzz {

class FuzzItemParser : public DataParse {
 public:
  std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string& award) override {
    std::vector<Ref<ItemBase>> items;
    if (award.empty()) return items;
    for (const std::string& text : Split(award, ',')) {
      if (Ref<ItemBase> item = ItemBase_Load(text)) items.push_back(std::move(item));
    }
    return items;
  }
  Ref<MailData> MailData_Load(const boost::json::object&) override { return nullptr; }
  Ref<MailUpdateData> MailUpdateData_Load(const std::string&) override { return nullptr; }
  Ref<ActionData> ActionData_Load(const std::string&) override { return nullptr; }
  Ref<ItemBase> ItemBase_Load(const std::string& item_str) override {
    if (item_str.empty()) return nullptr;
    std::vector<std::string> fields = Split(item_str, '^');
    if (fields.size() < 4) return nullptr;
    int32_t values[4] = {};
    for (std::size_t index = 0; index < 4; ++index) {
      if (!TryParseInt32(fields[index], values[index])) return nullptr;
    }
    const auto type = static_cast<eItemType>(values[0]);
    if (ItemBase::IsFaQi(type)) {
      int32_t quality = 0;
      if (fields.size() > 4 && !TryParseInt32(fields[4], quality)) quality = 0;
      return MakeRef<FaQi>(type, values[1], values[2], values[3], static_cast<eItemQuality>(quality),
                           FaQiPropertyList(), 0, false, -1, FaQiPropertyList(), 0);
    }
    return MakeRef<Mat>(type, values[1], values[2], values[3]);
  }
};

/// Makes a fresh parser the single instance of the running engine.
inline void InstallItemParser() { DataParse::SetInstance(MakeRef<FuzzItemParser>()); }

}  // namespace brevink::fuzz
