#include "game/ui/dialogs/mail_data.hpp"

#include "game/hotfix/data_parse.hpp"
#include "game/hotfix/hotfix_singleton.hpp"
#include "game/items/item_base.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

/// The attachment list of an award text, from the hot-update side's parsing hook; none while the
/// hot-update side has registered no parser (logged by the look-up), so that a later read tries again.
/// A script's null crosses the hook as an empty list, so an empty list is not kept either: the text
/// may give its items once the script can read them, and parsing a text of no items again is cheap.
std::optional<ItemList> ParseAwards(const std::string& award) {
  Ref<DataParse> parser = HotFixSingleton<DataParse>::Instance();
  if (!parser) return std::nullopt;
  ItemList items = parser->MailData_ParseAwards(award);
  if (items.empty()) return std::nullopt;
  return items;
}

}  // namespace

ItemList MailData::Award() {
  if (!_award_cache) _award_cache = ParseAwards(_award);
  return _award_cache ? *_award_cache : ItemList();
}

void MailData::Update(const MailUpdateData& update) {
  _state = update._state;
  _time = update._time;
}

void MailData::Update(const MailData& mail_data) {
  _state = mail_data._state;
  _time = mail_data._time;
  if (!mail_data._title.empty()) _title = mail_data._title;
  if (!mail_data._content.empty()) _content = mail_data._content;
}

boost::json::object MailData::Save() const {
  boost::json::object saved;
  saved["c"] = _content;
  saved["t"] = _title;
  saved["d"] = Format("{0}_{1}_{2}_{3}", _id, static_cast<int32_t>(_state), _time.Value, _award);
  return saved;
}

void MailUpdateData::Describe(Type<MailUpdateData>& type) {
  type.Field("_id", &MailUpdateData::_id)
      .Field("_state", &MailUpdateData::_state)
      .Field("_time", &MailUpdateData::_time);
}

// Scripts reach the form of Update that takes a state change; the one that merges another mail
// would need a second method of the same name.
void MailData::Describe(Type<MailData>& type) {
  type.Field("_id", &MailData::_id)
      .Field("_state", &MailData::_state)
      .Field("_time", &MailData::_time)
      .Field("_award", &MailData::_award)
      .Field("_title", &MailData::_title)
      .Field("_content", &MailData::_content)
      .Method("Award", &MailData::Award)
      .Method("Save", &MailData::Save)
      .Method("Update", static_cast<void (MailData::*)(const MailUpdateData&)>(&MailData::Update), {"update"})
      .Method("Update", static_cast<void (MailData::*)(const MailData&)>(&MailData::Update), {"mail_data"});
}

}  // namespace brevink
