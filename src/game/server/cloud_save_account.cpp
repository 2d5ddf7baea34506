// The account operations of the HTTP client: one POST each, to a path of the account service.
#include "game/server/cloud_save.hpp"

namespace brevink {

namespace {

constexpr int32_t kFeedbackType = 1;
// Used both as the length limit and as the number of characters kept, so a change here alters what
// Unregister and ResetPassword send.
constexpr std::size_t kIdCardTailLength = 8;

/// The last eight characters of an identity card number (all of a shorter one).
std::string IdCardTail(const std::string& id_card) {
  // The size test has to come first: sizes are unsigned, so 5 - 8 would wrap to a huge offset and
  // substr would throw. An 18-character number starts at offset 10 and keeps characters 10 to 17.
  return id_card.size() <= kIdCardTailLength ? id_card : id_card.substr(id_card.size() - kIdCardTailLength);
}

}  // namespace

// Builds the request without sending it: the caller adds its fields and then calls Send. The path
// is joined to _api_base as it stands, so it must bring its own leading slash. The name and
// handler are moved on to PrepareHttpPostMessage.
Ref<CloudSave::HttpPostMessage> CloudSave::PostAccount(std::string_view path, std::string name, JsonHandler handler,
                                                       bool authorize) {
  // The view is turned into a string before joining, so the path only has to stay alive for this
  // call.
  return PrepareHttpPostMessage(_settings._api_base + std::string(path), std::move(name), std::move(handler),
                                authorize);
}

// Goes out with authorize false, like the logins. The outcome is not returned here; the caller
// gets it through the handler.
void CloudSave::Register(std::string user_name, std::string password, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/register", "Register", std::move(handler), false);
  message->AddField("username", std::move(user_name));
  message->AddField("password", std::move(password));
  message->Send();
}

void CloudSave::Login(std::string user_name, std::string password, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/login", "Login", std::move(handler), false);
  message->AddField("username", std::move(user_name));
  message->AddField("password", std::move(password));
  message->Send();
}

// The field keys are part of the request and differ in style from path to path, so they can't be
// unified here alone.
void CloudSave::LoginByWeChat(std::string auth_code, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/wx/login", "LoginByWeChat", std::move(handler), false);
  message->AddField("auth_code", std::move(auth_code));
  message->Send();
}

void CloudSave::LoginByMobileAuthToken(std::string token, JsonHandler handler) {
  auto message =
      PostAccount("/authorize-service/account/mobile/token/login", "LoginByMobileAuthToken", std::move(handler), false);
  // This path takes "AccessToken", while LoginByTap sends "access_token"; the two are not
  // interchangeable.
  message->AddField("AccessToken", std::move(token));
  message->Send();
}

void CloudSave::SendSmsCode(std::string phone_number, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/sendSms", "SendSmsCode", std::move(handler), false);
  // The phone number travels as "mobile" here but as "PhoneNumber" in LoginBySmsCode.
  message->AddField("mobile", std::move(phone_number));
  message->Send();
}

void CloudSave::LoginBySmsCode(std::string phone_number, std::string sms_code, JsonHandler handler) {
  auto message =
      PostAccount("/authorize-service/account/mobile/code/login", "LoginBySmsCode", std::move(handler), false);
  message->AddField("PhoneNumber", std::move(phone_number));
  message->AddField("SmsCode", std::move(sms_code));
  message->Send();
}

// Five strings in a row share one type, so swapped arguments still compile; keep the order of the
// call and of the fields below in step.
void CloudSave::LoginByTap(std::string kid, std::string access_token, std::string token_type, std::string mac_key,
                           std::string mac_algorithm, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/tap/login", "LoginByTap", std::move(handler), false);
  message->AddField("kid", std::move(kid));
  message->AddField("access_token", std::move(access_token));
  message->AddField("token_type", std::move(token_type));
  message->AddField("mac_key", std::move(mac_key));
  message->AddField("mac_algorithm", std::move(mac_algorithm));
  message->Send();
}

void CloudSave::GetWxQrCodeParams(JsonHandler handler) {
  // With no fields to add, the message needs no local: the temporary Ref lives until Send has
  // returned.
  PostAccount("/authorize-service/account/getWXQrcodeParams", "GetWxQrCodeParams", std::move(handler), false)->Send();
}

void CloudSave::ChangePassword(std::string old_password, std::string new_password, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/changePassword", "ChangePassword", std::move(handler), true);
  message->AddField("oldPassword", std::move(old_password));
  message->AddField("newPassword", std::move(new_password));
  message->Send();
}

void CloudSave::RealNameIdentity(std::string real_name, std::string id_card_number, JsonHandler handler) {
  auto message =
      PostAccount("/authorize-service/account/identityCardCheck", "RealNameIdentity", std::move(handler), true);
  message->AddField("realName", std::move(real_name));
  // The number is sent whole here, unlike in Unregister and ResetPassword, which send just its
  // tail.
  message->AddField("identityNum", std::move(id_card_number));
  message->Send();
}

void CloudSave::RealNameIdentityByTap(int32_t age_range, JsonHandler handler) {
  auto message =
      PostAccount("/authorize-service/account/identifyByTap", "RealNameIdentityByTap", std::move(handler), true);
  message->AddField("ageRange", age_range);
  message->Send();
}

void CloudSave::Unregister(std::string password, std::string id_card_last8, JsonHandler handler) {
  auto message = PostAccount("/authorize-service/account/unregister", "Unregister", std::move(handler), true);
  message->AddField("password", std::move(password));
  // Callers may pass either the full number or its tail: eight characters go through unchanged,
  // longer input is cut.
  message->AddField("identityNum", IdCardTail(id_card_last8));
  message->Send();
}

void CloudSave::ResetPassword(std::string account_name, std::string id_card_last8, std::string new_password,
                              JsonHandler handler) {
  // Authorize is false here, so the account is named by a field; ChangePassword, which sends no
  // account name, passes true.
  auto message = PostAccount("/authorize-service/account/resetPassword", "ResetPassword", std::move(handler), false);
  message->AddField("accountName", std::move(account_name));
  message->AddField("identityNum", IdCardTail(id_card_last8));
  message->AddField("newPassword", std::move(new_password));
  message->Send();
}

void CloudSave::SubmitFeedBack(std::string content, JsonHandler handler) {
  auto message = PostAccount("/feedback", "SubmitFeedBack", std::move(handler), true);
  message->AddField("feedback", std::move(content));
  // Read from the preferences at the time of the call. The field is added even when
  // StoredLoginToken returns an empty string.
  message->AddField("token", StoredLoginToken());
  message->AddField("type", kFeedbackType);
  message->Send();
}

}  // namespace brevink
