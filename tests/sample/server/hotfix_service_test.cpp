/*
 * Asks the hotfix service for its file list and for single files, over a temporary folder with a
 * release and a hotfix part. The same file name lies in both parts with different contents, so the
 * answers reveal which copy was taken.
 */
#include "server/hotfix_service.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "platform/base/json.hpp"
#include "support/temp_folder.hpp"

namespace brevink::sample {
namespace {

// Every test gets fresh folders. Unit.csv exists in both, Localization.csv only in release, and
// secret.txt lies one level above them, where a path with ".." would lead.
class HotFixServiceTest : public testing::Test {
 protected:
  HotFixServiceTest() {
    folder.Write("release/Unit.csv", "abc");
    folder.Write("release/Localization.csv", "x");
    folder.Write("hotfix/Unit.csv", "new");
    folder.Write("secret.txt", "outside");
  }

  // Must stay declared before the service, whose initializer calls Path(). Both members are built
  // before the constructor's body writes the files, so the service has to find the files later,
  // when asked.
  TempFolder folder;
  HotFixService service{folder.Path() / "release", folder.Path() / "hotfix", "1.0.0"};
};

TEST_F(HotFixServiceTest, TheListNamesEveryReleaseFileWithTheHotFixCopyInFront) {
  std::optional<ServiceReply> reply = service.Handle("/game-service/hero/hotfix?cv=1.0.0");
  ASSERT_TRUE(reply);
  const boost::json::value json = *ParseJson(reply->body).value;
  EXPECT_EQ(GetInt(json, "code", -1), 0);
  const boost::json::array& list = json.at("data").at("hotFixList").as_array();
  // Three files lie in the two folders, but Unit.csv counts once.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].at("filename"), "Localization.csv");
  EXPECT_EQ(list[1].at("filename"), "Unit.csv");
  EXPECT_EQ(list[1].at("md5"), "22af645d1859cb5ca6da0c484f1f37ea");  // MD5("new")
  // The release copy "abc" is three bytes long too, so it is the MD5 above that tells the copies
  // apart.
  EXPECT_EQ(list[1].at("filesize"), 3);
  EXPECT_EQ(list[1].at("version"), "1.0.0");

  reply = service.Handle("/game-service/hero/hotfix?cv=2.0.0");
  EXPECT_NE(GetInt(*ParseJson(reply->body).value, "code", 0), 0);
}

TEST_F(HotFixServiceTest, ServesOnlyPlainNamesOfItsFolders) {
  EXPECT_EQ(service.Handle("/client_hotfix/Unit.csv")->body, "new");
  EXPECT_EQ(service.Handle("/client_hotfix/Localization.csv")->body, "x");
  // An encoded slash, a plain and an encoded "..", an empty name, an absent file and a broken
  // percent escape all end in the same 404.
  for (const char* target : {"/client_hotfix/..%2Fsecret.txt", "/client_hotfix/../secret.txt", "/client_hotfix/%2E%2E",
                             "/client_hotfix/", "/client_hotfix/Missing.csv", "/client_hotfix/%zz"}) {
    EXPECT_EQ(service.Handle(target)->status, 404) << target;
  }
  EXPECT_FALSE(service.Handle("/elsewhere"));
}

}  // namespace
}  // namespace brevink::sample
