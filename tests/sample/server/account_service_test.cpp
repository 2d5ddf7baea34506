/*
 * Drives the account service through Handle and reads the number called code out of each JSON
 * reply, where 0 means success. One service lasts for the whole test, so the account registered
 * first is the one that later requests duplicate, mistype and log in to.
 */
#include "server/account_service.hpp"

#include <gtest/gtest.h>

#include "platform/base/json.hpp"

namespace brevink::sample {
namespace {

// Expects a reply with a JSON body, since neither the reply nor the parse result is checked before
// use. A body without a code counts as -1, so it never passes for success.
int64_t Code(const std::optional<ServiceReply>& reply) { return GetInt(*ParseJson(reply->body).value, "code", -1); }

TEST(AccountServiceTest, RegisteredAccountsLogInWithTheirPasswordOnlyAndGetTokensThatCheck) {
  AccountService service;
  EXPECT_EQ(Code(service.Handle(AccountService::kRegisterPath, R"({"username":"li","password":"pw1"})")), 0);
  EXPECT_NE(Code(service.Handle(AccountService::kRegisterPath, R"({"username":"li","password":"x"})")), 0);
  EXPECT_NE(Code(service.Handle(AccountService::kRegisterPath, R"({"username":"a_b","password":"x"})")), 0);
  EXPECT_NE(Code(service.Handle(AccountService::kLoginPath, R"({"username":"li","password":"pw2"})")), 0);
  for (const char* junk : {"", "null", "[1]", R"({"username":1,"password":"pw1"})"}) {
    EXPECT_NE(Code(service.Handle(AccountService::kLoginPath, junk)), 0) << junk;
  }

  // The duplicate registration above used another password, so this login also shows that pw1
  // stayed in place.
  std::optional<ServiceReply> reply =
      service.Handle(AccountService::kLoginPath, R"({"username":"li","password":"pw1"})");
  ASSERT_EQ(Code(reply), 0);
  const std::string token = GetString(ParseJson(reply->body).value->at("data"), "token");
  EXPECT_EQ(service.CheckToken(token), "li");
  EXPECT_FALSE(service.CheckToken(token + "x"));
  EXPECT_FALSE(service.CheckToken(""));
  // An unknown path gives no reply at all, unlike a refused request, which is answered with a
  // non-zero code.
  EXPECT_FALSE(service.Handle("/elsewhere", "{}"));
}

}  // namespace
}  // namespace brevink::sample
