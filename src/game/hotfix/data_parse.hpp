// DataParse: the parsing hooks that the hot-update assembly implements (items and mail awards from
// text, mails, mail updates and reply actions). The system reaches them through its single instance.
#pragma once

#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "game/hotfix/hotfix_singleton.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class MailData;
class MailUpdateData;
class ActionData;

class DataParse : public HotFixSingleton<DataParse> {
 public:
  /// Reward items written as text (quest rewards, mail awards).
  virtual std::vector<Ref<ItemBase>> MailData_ParseAwards(const std::string& award) = 0;
  virtual Ref<MailData> MailData_Load(const boost::json::object& v) = 0;
  virtual Ref<MailUpdateData> MailUpdateData_Load(const std::string& v) = 0;
  virtual Ref<ActionData> ActionData_Load(const std::string& action) = 0;
  /// One item from its text; null when the text cannot be read.
  virtual Ref<ItemBase> ItemBase_Load(const std::string& item_str) = 0;
};

}  // namespace brevink
