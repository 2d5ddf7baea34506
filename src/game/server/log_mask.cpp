/*
 * Works on a copy of the JSON, so the caller's value keeps its credentials. MaskedText parses its
 * text and passes the result to MaskedJson, where Mask walks through nested objects and arrays and
 * tests the object keys against a fixed list.
 */
#include "game/server/log_mask.hpp"

#include <array>
#include <string_view>

#include "platform/base/format.hpp"
#include "platform/base/json.hpp"

namespace brevink {

namespace {

constexpr std::string_view kMask = "***";

/// Passwords, codes, identity numbers, names, phone numbers, tokens and keys of the account
/// service and its platform logins.
constexpr std::array<std::string_view, 15> kCredentialKeys = {
    "password",  "oldPassword", "newPassword", "SmsCode",      "identityNum", "realName", "mobile",     "PhoneNumber",
    "auth_code", "AccessToken", "kid",         "access_token", "mac_key",     "token",    "login_token"};

// The comparison is exact, case included: "mobile" matches and "Mobile" does not, so a new
// credential field must be listed in the spelling it is sent with.
bool IsCredential(std::string_view key) {
  for (std::string_view credential : kCredentialKeys) {
    if (key == credential) return true;
  }
  return false;
}

void Mask(boost::json::value& value) {
  if (boost::json::object* object = value.if_object()) {
    for (auto& [key, inner] : *object) {
      if (IsCredential(key)) {
        // Replaces the whole value, even an object or array, so nothing beneath it needs a walk.
        inner = kMask;
      } else {
        Mask(inner);
      }
    }
  } else if (boost::json::array* array = value.if_array()) {
    for (boost::json::value& inner : *array) Mask(inner);
  }
}

}  // namespace

std::string MaskedJson(const boost::json::value& value) {
  boost::json::value copy = value;
  Mask(copy);
  return WriteJson(copy);
}

std::string MaskedText(std::string_view text) {
  JsonParseResult parsed = ParseJson(text);
  if (!parsed.value) return Format("({0} bytes, not JSON)", text.size());
  return MaskedJson(*parsed.value);
}

}  // namespace brevink
