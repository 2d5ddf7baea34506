// The mail records of the mail dialog: one mail with its attachments, a change of a mail's state, and
// one parsed reward or effect. The hot-update side makes them through its parsing hooks and keeps
// the mails; the client fixes only their fields and the stored form of a mail.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "game/hotfix/shared_record_codec.hpp"
#include "game/ui/dialogs/contract_types.hpp"

namespace brevink {

/// A change of one mail's state.
class MailUpdateData {
 public:
  static void Describe(Type<MailUpdateData>& type);

  int32_t _id = 0;
  eMailState _state = eMailState::Unread;
  UnixTimeStamp _time;
};

/// One parsed reward or effect, with its chance.
class ActionData {
 public:
  eActionType _type = eActionType::HuoBi;
  std::string _raw_data;
  std::any _data;
  float _probability = 0;
};

class MailData {
 public:
  static void Describe(Type<MailData>& type);

  /// The attachments, parsed from the award text on first use and kept; a text that gives no list
  /// (or an empty one, which is how a script's null arrives) is parsed again next time.
  ItemList Award();

  /// Takes over state and time.
  void Update(const MailUpdateData& update);
  /// Takes over state and time, and the title and content where the other's are not empty.
  void Update(const MailData& mail_data);

  /// The stored form: {"c": content, "t": title, "d": "id_state_time_award"}.
  boost::json::object Save() const;

  int32_t _id = 0;
  eMailState _state = eMailState::Unread;
  UnixTimeStamp _time;
  std::string _award;
  std::string _title;
  std::string _content;
  std::optional<ItemList> _award_cache;
};

template <>
struct FieldCodec<MailUpdateData> : SharedRecordCodec<MailUpdateData> {};
template <>
struct FieldCodec<MailData> : SharedRecordCodec<MailData> {};

}  // namespace brevink
