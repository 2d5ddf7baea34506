// The sample server's account service: registration and password login over HTTP POST, and the
// tokens that the game channel checks. Accounts live in memory; a password is kept only as a salted
// slow hash (PBKDF2 with SHA-256), never in the clear. Safe to call from several threads.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "hotfix_service.hpp"

namespace brevink::sample {

class AccountService {
 public:
  static constexpr std::string_view kRegisterPath = "/authorize-service/account/register";
  static constexpr std::string_view kLoginPath = "/authorize-service/account/login";

  /// The reply to a POST of `target` with `body`, or none when the path is not this service's.
  std::optional<ServiceReply> Handle(std::string_view target, std::string_view body);
  /// The account name of a token that this service issued, or none.
  std::optional<std::string> CheckToken(std::string_view token) const;

 private:
  struct Account {
    std::string salt;
    std::string hash;
  };
  ServiceReply Register(std::string_view body);
  ServiceReply Login(std::string_view body);

  mutable std::mutex _mutex;
  std::map<std::string, Account, std::less<>> _accounts;
  std::map<std::string, std::string, std::less<>> _tokens;  // token → account name
};

/// A reply of the account service's form: {"code":code,"msg":msg}.
ServiceReply AccountFailure(int code, std::string_view msg);

}  // namespace brevink::sample
