/*
 * Registration and login start from the same reading of a JSON body. Registration stores a fresh
 * random salt with the hash made from it; login repeats that hash with the stored salt and, on a
 * match, records a new random token under the account name, which the token check later looks up.
 * One mutex guards the account and token maps, and the slow hash runs outside it. A refusal shows
 * in the "code" of the JSON body, while the HTTP status stays 200.
 */
#include "account_service.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <boost/json.hpp>

#include "platform/base/digest.hpp"
#include "platform/base/json.hpp"

namespace brevink::sample {

namespace {

constexpr int kHashIterations = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr std::size_t kTokenBytes = 24;
constexpr std::size_t kMaxNameLength = 32;

// Throws when the generator fails, so that no salt or token is made of the buffer's initial zeros.
// The text is twice as long as `bytes`: 16 bytes give 32 digits.
std::string RandomHex(std::size_t bytes) {
  Bytes buffer(bytes);
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) throw std::runtime_error("no random bytes");
  return ToHex(buffer);
}

// The salt goes in as its hex text, not as the raw bytes behind it. Registration and login must
// both pass that same form, or no password would match.
std::string Hash(std::string_view password, std::string_view salt) {
  Bytes out(kHashBytes);
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kHashIterations,
                    EVP_sha256(), static_cast<int>(out.size()), out.data());
  return ToHex(out);
}

/// Names travel inside the game's "_"-separated texts: letters and digits only.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    // The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can
    // be.
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Sets `name` and `password` only when it returns true. A field of another type counts as missing,
// as in {"username":5}.
bool ReadCredentials(std::string_view body, std::string& name, std::string& password) {
  JsonParseResult parsed = ParseJson(body);
  if (!parsed.value || !parsed.value->is_object()) return false;
  const boost::json::value* n = FindField(*parsed.value, "username");
  const boost::json::value* p = FindField(*parsed.value, "password");
  if (!n || !p || !n->is_string() || !p->is_string()) return false;
  name = std::string(n->get_string());
  password = std::string(p->get_string());
  return true;
}

}  // namespace

ServiceReply AccountFailure(int code, std::string_view msg) {
  boost::json::object reply{{"code", code}, {"msg", msg}};
  return ServiceReply{200, "application/json", WriteJson(reply)};
}

std::optional<ServiceReply> AccountService::Handle(std::string_view target, std::string_view body) {
  if (target == kRegisterPath) return Register(body);
  if (target == kLoginPath) return Login(body);
  return std::nullopt;
}

ServiceReply AccountService::Register(std::string_view body) {
  std::string name;
  std::string password;
  if (!ReadCredentials(body, name, password)) return AccountFailure(1, "username and password are required");
  if (!IsPlainName(name)) return AccountFailure(2, "a name is 1 to 32 letters and digits");
  if (password.empty()) return AccountFailure(3, "the password is empty");
  Account account{RandomHex(kSaltBytes), {}};
  account.hash = Hash(password, account.salt);
  std::lock_guard lock(_mutex);
  // One emplace under the lock both tests and takes the name, so of two simultaneous registrations
  // one gets code 4 and the stored account stays unchanged.
  if (!_accounts.emplace(name, std::move(account)).second) return AccountFailure(4, "the name is taken");
  return AccountFailure(0, "");
}

ServiceReply AccountService::Login(std::string_view body) {
  std::string name;
  std::string password;
  if (!ReadCredentials(body, name, password)) return AccountFailure(1, "username and password are required");
  std::unique_lock lock(_mutex);
  auto found = _accounts.find(name);
  if (found == _accounts.end()) return AccountFailure(5, "wrong name or password");
  // Copied so that the lock can be released during the slow hash without reading a map entry that
  // it no longer covers.
  const Account account = found->second;
  lock.unlock();
  if (Hash(password, account.salt) != account.hash) return AccountFailure(5, "wrong name or password");
  const std::string token = RandomHex(kTokenBytes);
  lock.lock();
  // Keyed by token, so a second login adds an entry and the earlier token keeps working.
  _tokens[token] = name;
  boost::json::object reply{{"code", 0}, {"msg", ""}, {"data", {{"token", token}}}};
  return ServiceReply{200, "application/json", WriteJson(reply)};
}

std::optional<std::string> AccountService::CheckToken(std::string_view token) const {
  std::lock_guard lock(_mutex);
  auto found = _tokens.find(token);
  if (found == _tokens.end()) return std::nullopt;
  return found->second;
}

}  // namespace brevink::sample
