/*
 * Registers named functions on the script host, most of them thin adapters between script values
 * and the core services. RegisterCoreScripts runs one function per group, and each group adds its
 * own names. The adapters turn script shapes into C++ ones: date tables into DateTime,
 * one-character texts into UTF-16 units, JSON values into message payloads. An argument that a
 * script may leave out is taken as a JSON value, whose kind is tested before it is read. Single
 * instances are looked up when a script calls, not at registration.
 */
#include "game/core/core_scripts.hpp"

#include <string>
#include <utility>
#include <vector>

#include "game/core/any_radix_convert.hpp"
#include "game/core/event_dispatcher.hpp"
#include "game/core/event_message.hpp"
#include "game/core/global_things.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/random_nick_name.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/unix_time_stamp.hpp"
#include "game/core/utils.hpp"
#include "game/core/wrapper.hpp"
#include "platform/base/text.hpp"
#include "platform/script/script_host.hpp"
#include "platform/script/script_routine.hpp"
#include "platform/widgets/grid.hpp"

namespace brevink {

/// A handler's message crosses to scripts as the pooled message itself.
template <>
struct FieldCodec<EventMessage> {
  // The reference shares ownership with the present holders, so scripts and C++ handlers work on
  // one object, which must already be owned by a shared pointer. EventDispatcher::Publish releases
  // the message once its handlers have run, so a script handler should read what it needs before
  // it returns.
  static void Push(ScriptStack& stack, EventMessage& message) {
    FieldCodec<Ref<EventMessage>>::Push(stack, Ref<EventMessage>(message.shared_from_this()));
  }
};

namespace {

/// A store of saved settings as scripts hold it: the global one or the current account's.
class ScriptPlayerPrefs {
 public:
  explicit ScriptPlayerPrefs(MyPlayerPrefs store) : _store(std::move(store)) {}
  ScriptPlayerPrefs() = default;

  static void Describe(Type<ScriptPlayerPrefs>& type) {
    type.Method("SetInt", &ScriptPlayerPrefs::SetInt, {"key", "value"})
        .Method("GetInt", &ScriptPlayerPrefs::GetInt, {"key", "default_value"})
        .Method("SetString", &ScriptPlayerPrefs::SetString, {"key", "value"})
        .Method("GetString", &ScriptPlayerPrefs::GetString, {"key", "default_value"})
        .Method("HasKey", &ScriptPlayerPrefs::HasKey, {"key"})
        .Method("DeleteKey", &ScriptPlayerPrefs::DeleteKey, {"key"});
  }

  void SetInt(std::string key, int32_t value) { _store.SetInt(key, value); }
  /// The default may be left out: 0.
  int32_t GetInt(std::string key, boost::json::value default_value) {
    // A default that is not held as a signed integer, such as 1.5 or a text, is treated like one
    // left out and gives 0.
    return _store.GetInt(key, default_value.is_int64() ? static_cast<int32_t>(default_value.get_int64()) : 0);
  }
  void SetString(std::string key, std::string value) { _store.SetString(key, value); }
  /// The default may be left out: the empty text.
  std::string GetString(std::string key, boost::json::value default_value) {
    // The view points into `default_value`, which is a parameter held by value and so stays alive
    // until the call has returned.
    return _store.GetString(key, default_value.is_string() ? std::string_view(default_value.get_string()) : "");
  }
  bool HasKey(std::string key) { return _store.HasKey(key); }
  void DeleteKey(std::string key) { _store.DeleteKey(key); }

 private:
  MyPlayerPrefs _store;
};

/// The first UTF-16 unit of a one-character text, as the input checks take it; 0 for the empty text.
char16_t FirstUnit(std::string_view character) {
  // A character beyond U+FFFF takes two units in UTF-16, and just the first of the pair is
  // returned. Of a longer text the rest is ignored.
  const std::u16string units = Utf8ToUtf16(character);
  return units.empty() ? u'\0' : units.front();
}

/// A date and time as scripts see it: a table of year, month, day, hour, minute and second.
boost::json::object DateTable(const DateTime& time) {
  // FromDateTable reads these same six keys, so a table can go out to a script and come back; a
  // key renamed here must be renamed there too.
  return {{"year", time.Year()}, {"month", time.Month()},   {"day", time.Day()},
          {"hour", time.Hour()}, {"minute", time.Minute()}, {"second", time.Second()}};
}

/// The date and time of such a table; the time of day may be left out. An impossible date raises.
DateTime FromDateTable(const boost::json::object& table) {
  // A missing key and a value that is not an integer both read as 0. For the hour, minute and
  // second that means midnight; for the month or day, 0 names no real date, so those have to be
  // given.
  const auto part = [&table](std::string_view key) {
    const boost::json::value* value = table.if_contains(key);
    return value && value->is_int64() ? static_cast<int32_t>(value->get_int64()) : 0;
  };
  return DateTime(part("year"), part("month"), part("day"), part("hour"), part("minute"), part("second"));
}

/// Time stamps cross as their seconds, so scripts compare and subtract them as numbers.
void RegisterTimes(ScriptHost& host) {
  host.Function("UnixTimeStamp.TryParse",
                [](std::string text) {
                  UnixTimeStamp stamp(0);
                  // A text that does not parse gives null and not 0, because 0 is itself a valid
                  // time stamp and a script could not tell the two apart.
                  return UnixTimeStamp::TryParse(text, stamp) ? boost::json::value(stamp.Value) : boost::json::value();
                },
                {"text"});
  host.Function(
      "UnixTimeStamp.ToLocalDateTime",
      [](int64_t value, int32_t offset_hours) { return DateTable(UnixTimeStamp(value).ToLocalDateTime(offset_hours)); },
      {"value", "offset_hours"});
  host.Function("UnixTimeStamp.FromLocalDateTime",
                [](boost::json::object time, int32_t offset_hours) {
                  return UnixTimeStamp::FromLocalDateTime(FromDateTable(time), offset_hours);
                },
                {"time", "offset_hours"});
  host.Function("Utils.GetStringFromDateTime",
                [](boost::json::object time, bool only_day) {
                  return Utils::GetStringFromDateTime(FromDateTable(time), only_day);
                },
                {"time", "only_day"});
}

void RegisterInstances(ScriptHost& host) {
  // The lookup sits inside the lambda, so it happens on each call from a script, and registering
  // does not itself ask for the instance.
  host.Function("Utils.Instance", [] { return Utils::Instance(); });
  host.Function("TestBed.Instance", [] { return TestBed::Instance(); });
  host.Function("SoundManager.Instance", [] { return SoundManager::Instance(); });
  host.Function("GlobalThings.Instance", [] { return GlobalThings::Instance(); });
  // Unlike the four entries above, this makes a new object on each call, so two callers do not
  // share one.
  host.Function("IntWrapper.new", [] { return MakeRef<IntWrapper>(); });
}

void RegisterPlayerPrefs(ScriptHost& host) {
  // Each call builds a new wrapper, so two calls give two script objects even when they stand for
  // the same store.
  host.Function("MyPlayerPrefs.GlobalInstance",
                [] { return MakeRef<ScriptPlayerPrefs>(MyPlayerPrefs::GlobalInstance()); });
  // The store is the one that UserInstance gives at the moment of the call. The wrapper never
  // looks it up again, so a script that wants the present account's store should ask anew and not
  // hold on to an old wrapper.
  host.Function("MyPlayerPrefs.UserInstance", [] { return MakeRef<ScriptPlayerPrefs>(MyPlayerPrefs::UserInstance()); });
  // None of the setters of ScriptPlayerPrefs calls Save; a script that wants its changes saved at
  // a certain point calls this itself.
  host.Function("MyPlayerPrefs.Save", [] { return MyPlayerPrefs::Save(); });
}

void RegisterTipsAndMasks(ScriptHost& host) {
  host.Function("Utils.ShowTip",
                [](std::string tip, float delay) { Utils::Instance()->ShowTip(std::move(tip), delay); },
                {"tip", "delay"});
  // The code is a number or a text; both read the same on the tip.
  host.Function("Utils.ShowErrorTip",
                [](boost::json::value error_code, std::string error_msg) {
                  // The text form goes to its own overload unchanged, so a code with leading zeros
                  // or letters keeps them.
                  if (error_code.is_string()) {
                    Utils::Instance()->ShowErrorTip(std::string(error_code.get_string()), std::move(error_msg));
                  } else {
                    // to_number also takes a whole number that is held as a double, such as 5.0; a
                    // fraction, a boolean or null throws.
                    Utils::Instance()->ShowErrorTip(static_cast<int32_t>(error_code.to_number<int64_t>()),
                                                    std::move(error_msg));
                  }
                },
                {"error_code", "error_msg"});
  host.Function("Utils.PopupDialog",
                [](Handle<GameObject> dlg, bool no_alpha_change, bool no_outback, bool no_scale) {
                  Utils::Instance()->PopupDialog(std::move(dlg), no_alpha_change, no_outback, no_scale);
                },
                {"dlg", "no_alpha_change", "no_outback", "no_scale"});
  host.Function("Utils.ShowBlackMask",
                [](float time, float to_alpha) { Utils::Instance()->ShowBlackMask(time, to_alpha); },
                {"time", "to_alpha"});
  host.Function("Utils.EnterBlackMask",
                [](float time, std::string story, float to_alpha) {
                  return Utils::Instance()->EnterBlackMask(time, std::move(story), to_alpha);
                },
                {"time", "story", "to_alpha"});
  host.Function("Utils.ExitBlackMask", [](float time) { return Utils::Instance()->ExitBlackMask(time); }, {"time"});
}

void RegisterTexts(ScriptHost& host) {
  // Registered by pointer, without a lambda, so the C++ signature is also the script's: a changed
  // parameter changes what scripts have to pass. The lambdas in this group convert arguments or
  // gather results.
  host.Function("Utils.GetNumberStr", &Utils::GetNumberStr, {"numb", "pointafter"});
  host.Function("Utils.GetNumberUpperString", &Utils::GetNumberUpperString, {"number"});
  host.Function("Utils.GetJieInfoFromLv", &Utils::GetJieInfoFromLv, {"lv"});
  host.Function("Utils.ToString1", &Utils::ToString1, {"value"});
  // Hours, minutes and seconds, in that order.
  host.Function("Utils.ConvertTotalSecondsToHMS",
                [](int32_t total_seconds) {
                  // The helper writes through three references, so the three elements must exist
                  // before the call.
                  std::vector<int32_t> hms(3);
                  Utils::ConvertTotalSecondsToHMS(total_seconds, hms[0], hms[1], hms[2]);
                  return hms;
                },
                {"total_seconds"});
  host.Function("Utils.GetBytesFromHexString",
                [](std::string hex_string) {
                  const Bytes bytes = Utils::GetBytesFromHexString(hex_string);
                  // The bytes go out as a list of numbers, one entry for each byte, and not as a
                  // text, since they need not form valid UTF-8.
                  return std::vector<int32_t>(bytes.begin(), bytes.end());
                },
                {"hex_string"});
  // These three checks take a single UTF-16 unit, while a script passes a text. The text "1a" is
  // therefore tested as '1' alone, and the empty text as unit 0.
  host.Function("Utils.IsChinese", [](std::string c) { return Utils::IsChinese(FirstUnit(c)); }, {"c"});
  host.Function("Utils.IsLetter", [](std::string c) { return Utils::IsLetter(FirstUnit(c)); }, {"c"});
  host.Function("Utils.IsDigit", [](std::string c) { return Utils::IsDigit(FirstUnit(c)); }, {"c"});
  host.Function("Utils.CheckIdCardNumber", [](std::string number) { return Utils::CheckIdCardNumber(number); },
                {"id_card_number"});
  host.Function("Utils.CheckIdCardLast8", [](std::string last8) { return Utils::CheckIdCardLast8(last8); },
                {"id_card_last8"});
  host.Function("Utils.MaskMobilePhoneNumber", [](std::string number) { return Utils::MaskMobilePhoneNumber(number); },
                {"phone_number"});
  host.Function("AnyRadixConvert.x2h",
                [](std::string value, int32_t from_base) { return AnyRadixConvert::x2h(value, from_base); },
                {"value", "fromBase"});
  host.Function("ScaledInteger.ConvertToPercent", &ScaledInteger::ConvertToPercent, {"factor"});
  host.Function("RandomNickName.GetRandomName", &RandomNickName::GetRandomName, {"sex"});
}

void RegisterLayout(ScriptHost& host) {
  host.Function(
      "Utils.QuickInstantiate",
      [](Handle<GameObject> obj, Handle<Transform> parent) { return Utils::Instance()->QuickInstantiate(obj, parent); },
      {"obj", "parent"});
  // The helper takes a reference, so `t` must name an existing transform; a script should not pass
  // none here.
  host.Function("Utils.ClearChildren", [](Handle<Transform> t) { Utils::ClearChildren(*t); }, {"t"});
  host.Function("Utils.RefreshUIGrid",
                [](Handle<Grid> grid, boost::json::value centered_if_fits) {
                  // Only the boolean true asks for centring. An argument left out, the number 1
                  // and the text "true" all count as false.
                  Utils::RefreshUIGrid(grid, centered_if_fits.is_bool() && centered_if_fits.get_bool());
                },
                {"grid", "centeredIfFits"});
  host.Function("Utils.RefreshScrollView",
                [](Handle<Transform> p, int32_t wait_frame_count) { Utils::RefreshScrollView(p, wait_frame_count); },
                {"p", "wait_frame_count"});
  host.Function("Utils.GetCircleItemPositions", &Utils::GetCircleItemPositions,
                {"objectCount", "circleRadius", "startAngleInDegree"});
  host.Function("Utils.GetLingQiTypeFromLingGen", &Utils::GetLingQiTypeFromLingGen, {"lg_type"});
}

void RegisterRoutines(ScriptHost& host) {
  // The result is what Utils.StopRoutine_ takes, so a script that may want to end the routine
  // early has to keep it.
  host.Function("Utils.StartRoutine_",
                [](ScriptEnumerator enumerator) { return Utils::StartRoutine_(ScriptRoutine(std::move(enumerator))); },
                {"enumerator"});
  // A script cannot have its variable cleared for it: it drops its handle itself.
  host.Function("Utils.StopRoutine_", [](RoutineHandle handle) { Utils::StopRoutine_(handle); }, {"handle"});
}

/// A script value as the payload keeps it, of the kinds that the message's readers take: integers that
/// fit as 32-bit ones, other integers as 64-bit ones, numbers as floats, booleans and texts.
std::any PayloadValue(const boost::json::value& value) {
  if (value.is_int64()) {
    const int64_t number = value.get_int64();
    // The stored type depends on the size of the number: 2147483647 is kept as int32_t and
    // 2147483648 as int64_t. A std::any gives its value back only under the exact type it holds,
    // so code that reads the payload has to allow for both.
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
    return number;
  }
  // A float keeps about seven significant digits, so a longer fraction is rounded. The kind
  // decides here, not the value: a 2.0 that arrives as a double is stored as a float, never as an
  // integer.
  if (value.is_double()) return static_cast<float>(value.get_double());
  if (value.is_bool()) return value.get_bool();
  if (value.is_string()) return std::string(value.get_string());
  // Null, arrays, objects and numbers held as unsigned 64-bit integers end here as an empty
  // std::any; EventMessage.Set still passes that on under the given key.
  return {};
}

void RegisterEvents(ScriptHost& host) {
  host.Function("EventMessage.Get",
                [](boost::json::value event_type, boost::json::value string_value, boost::json::value int_value) {
                  // Without a text as the event type the other two arguments are ignored, even
                  // when they are given. A message made this way needs a type before it is posted,
                  // as PostSync refuses an empty one.
                  if (!event_type.is_string()) return Ref<EventMessage>(EventMessage::Get());
                  // Values left out fall back to the empty text and 0, so a call with just "open"
                  // does the same as one with "open", "" and 0.
                  return Ref<EventMessage>(
                      EventMessage::Get(std::string(event_type.get_string()),
                                        string_value.is_string() ? std::string(string_value.get_string()) : "",
                                        int_value.is_int64() ? static_cast<int32_t>(int_value.get_int64()) : 0, {}));
                },
                {"event_type", "string_value", "int_value"});
  // Publish already releases a message after its handlers, so a script calls this for a message it
  // took and did not post; otherwise the message would be released twice.
  host.Function("EventMessage.Release", [](Ref<EventMessage> msg) { msg->Release(); }, {"msg"});
  host.Function("EventMessage.EventType", [](Ref<EventMessage> msg) { return msg->EventType(); }, {"msg"});
  host.Function("EventMessage.Set",
                [](Ref<EventMessage> msg, std::string key, boost::json::value value) {
                  msg->Set(std::move(key), PayloadValue(value));
                },
                {"msg", "key", "value"});
  host.Function("EventMessage.Check", [](Ref<EventMessage> msg, std::string key) { return msg->Check(key); },
                {"msg", "key"});
  host.Function("EventMessage.AsInt", [](Ref<EventMessage> msg) { return msg->AsInt(); }, {"msg"});
  host.Function("EventMessage.AsFloat", [](Ref<EventMessage> msg) { return msg->AsFloat(); }, {"msg"});
  host.Function("EventMessage.AsBool", [](Ref<EventMessage> msg) { return msg->AsBool(); }, {"msg"});
  host.Function("EventMessage.AsLong", [](Ref<EventMessage> msg) { return msg->AsLong(); }, {"msg"});
  host.Function("EventMessage.AsString",
                [](Ref<EventMessage> msg) {
                  const std::optional<std::string> text = msg->AsString();
                  // A missing text comes back as null, which keeps it apart from a text that is
                  // present but empty.
                  return text ? boost::json::value(*text) : boost::json::value();
                },
                {"msg"});

  using Handler = EventDispatcher::Handler;
  host.Function(
      "EventDispatcher.Subscribe",
      [](std::string event_type, Handler handler) { EventDispatcher::Instance()->Subscribe(event_type, handler); },
      {"event_type", "handler"});
  // The dispatcher finds the handler by equality, so a script must pass one that compares equal to
  // the one it subscribed. If none does, nothing is removed and no error is raised.
  host.Function(
      "EventDispatcher.UnSubscribe",
      [](std::string event_type, Handler handler) { EventDispatcher::Instance()->UnSubscribe(event_type, handler); },
      {"event_type", "handler"});
  // A message, or an action run after this frame's updaters.
  ScriptOverloads post("EventDispatcher.Post");
  // The queue keeps its own pointer to the message, so the script may drop its reference before
  // the message is delivered.
  post.Add([](Ref<EventMessage> msg) { EventDispatcher::Instance()->Post(msg.Shared()); }, {"msg"})
      .Add(
          [](Delegate<void()> action) {
            // Post only stores the action, which runs after this call has returned, so the closure
            // has to own the delegate and not refer to the parameter.
            EventDispatcher::Instance()->Post([action = std::move(action)] { action(); });
          },
          {"action"});
  host.Overloaded("EventDispatcher.Post", std::move(post));
  // The handlers run before this call returns, and the message is released right after them, so a
  // script should not use it afterwards. A message with an empty type raises an error.
  host.Function("EventDispatcher.PostSync",
                [](Ref<EventMessage> msg) { EventDispatcher::Instance()->PostSync(msg.Shared()); }, {"msg"});
  using Updater = EventDispatcher::Updater;
  host.Function("EventDispatcher.EnqueueUpdate",
                [](Updater updater) { EventDispatcher::Instance()->EnqueueUpdate(std::move(updater)); }, {"updater"});
  // Matched by equality, as handlers are; an updater that is not in the list is ignored.
  host.Function("EventDispatcher.DequeueUpdate",
                [](Updater updater) { EventDispatcher::Instance()->DequeueUpdate(updater); }, {"updater"});
  // Empties the dispatcher's whole list, which also drops updaters that C++ code has added.
  host.Function("EventDispatcher.CleanUpdate", [] { EventDispatcher::Instance()->CleanUpdate(); });
}

}  // namespace

// No group relies on names that another one registers. A new group has to be called from here, or
// its functions never reach the scripts.
void RegisterCoreScripts(ScriptHost& host) {
  RegisterEvents(host);
  RegisterTimes(host);
  RegisterInstances(host);
  RegisterPlayerPrefs(host);
  RegisterTipsAndMasks(host);
  RegisterTexts(host);
  RegisterLayout(host);
  RegisterRoutines(host);
}

}  // namespace brevink
