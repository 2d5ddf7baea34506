// The test bench's developer commands. Those that drive a later part of the client wait for it.
#include <filesystem>
#include <system_error>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_encrpt.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/my_time_scale.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/craft.hpp"
#include "platform/base/files.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

/// The whole file; a missing or unreadable one raises the file system's error.
Bytes ReadWholeFile(const std::filesystem::path& path) {
  std::optional<Bytes> bytes = ReadFile(path);
  // ReadFile gives no reason for an empty result, so the error carries no_such_file_or_directory
  // even when the file exists but could not be read.
  if (!bytes) {
    throw std::filesystem::filesystem_error("cannot read the file", path,
                                            std::make_error_code(std::errc::no_such_file_or_directory));
  }
  // The explicit move is needed: *bytes is not a plain local variable, so returning it without the
  // move would copy the whole file.
  return std::move(*bytes);
}

}  // namespace

// Labels must differ, since RunCommand stops at the first match. The count is part of the type: an
// extra entry does not compile until it is raised in the header, and one entry too few leaves an
// empty command at the end.
const std::array<TestBed::Command, 18> TestBed::kCommands = {{
    {"ResetToOrigin", "ResetToOrigin"},
    {"RefreshTimeScale", "RefreshTimeScale"},
    {"Clear Login Token", "ClearLoginToken"},
    {"Set MenPai name", "SetMenPaiName"},
    {"EnterTestBattle", "EnterTestBattle"},
    {"锻造炼器", "EnterLianQi"},
    {"测试宝箱", "TestChest"},
    {"测试解锁角色", "TestChest2"},
    {"以胜利方式离开战斗", "LeaveBattleWithWin"},
    {"断开与服务器的连接", "DisconnectToServer"},
    {"解密文件", "DecryptFile"},
    {"加密文件", "EncryptFile"},
    {"Test Play Story", "TestPlayStory"},
    {"提交成就进度", "TestSubmitAchievement"},
    {"获取成就奖励", "TestGetAchievementAward"},
    {"设置指定的AccessToken", "SetAccessToken"},
    {"使用屠魔令击杀怪物", "KillEnemyWithCost"},
    {"SetClock", "SetClockHhMmSs"},
}};

// The label "锻造炼器", for example, leads to the method name "EnterLianQi", which is looked up in the
// registered type and called without arguments, so handlers must take none. True means that a
// handler ran, not that it succeeded: SetAccessToken with an empty token only logs an error, and
// the result is still true.
bool TestBed::RunCommand(std::string_view label) {
  for (const Command& command : kCommands) {
    if (command.label != label) continue;
    TypeOf<TestBed>().FindMethod(command.method)->call(this, {});
    return true;
  }
  return false;
}

void TestBed::RefreshTimeScale() { MyTimeScale::timeScale(_time_scale); }

void TestBed::ClearLoginToken() { LoginDlg::Instance()->ClearToken(); }

void TestBed::SetMenPaiName() {
  CloudSave::Instance().SetMenPaiName(_test_menpai_name, OnActionOver::Keyed([](int32_t error_code) {
                                        if (error_code == 0) LogInfo("set menpai name success.");
                                      }));
}

void TestBed::EnterTestBattle() {
  // Set before the battle starts so that code run by StartNormalBattle already sees it. It stays
  // set even when there is no battle manager.
  _is_test_enemy = true;
  if (Handle<BattleManager> battle = BattleManager::Instance()) battle->StartNormalBattle({}, nullptr, true);
}

void TestBed::EnterLianQi() { LianQiFreeDlg::Instance()->ShowUp(); }

namespace {

/// The map asset of the second chest test: a unit to unlock.
constexpr int32_t kTestUnlockAsset = 3;

/// Asks the server for a map asset; the map UI opens the chest with the items.
void RequestChest(int32_t asset_id) {
  Handle<GlobalMapUIControl> map_ui = GlobalMapUIControl::Instance();
  CloudSave::Instance().GetMapAsset(asset_id, OnGetItemList::Bind(map_ui, &GlobalMapUIControl::OnChestOpened));
}

}  // namespace

void TestBed::TestChest() { RequestChest(_chest_id); }

void TestBed::TestChest2() { RequestChest(kTestUnlockAsset); }

void TestBed::LeaveBattleWithWin() {
  Handle<BattleManager> battle = BattleManager::Instance();
  // Any state other than the battle loop is left alone, so the command and the W key do nothing
  // there.
  if (battle && battle->GetBattleState() == BattleManager::eState::InBattleLoop) {
    battle->LeaveBattle(eBattleLoopResult::Win);
  }
}

void TestBed::DisconnectToServer() { CloudSave::Instance().DisconnectToServer(false); }

// The source file is left as it is, and nothing is written when deciphering fails. Suffixes add
// up: "a.bin.encrypted" becomes "a.bin.encrypted.decrypted".
void TestBed::DecryptFile() {
  const Bytes cipher = ReadWholeFile(_encrypted_file_path);
  std::optional<Bytes> plain = MyEncrpt::DecryptAssetData(cipher);
  if (!plain) return;  // the reason is logged
  WriteFileAtomic(_encrypted_file_path + ".decrypted", *plain);
}

void TestBed::EncryptFile() {
  const Bytes plain = ReadWholeFile(_plain_file_path);
  std::optional<Bytes> cipher = MyEncrpt::EncryptAssetData(plain);
  if (!cipher) return;  // the reason is logged
  WriteFileAtomic(_plain_file_path + ".encrypted", *cipher);
}

void TestBed::TestPlayStory() { StoryManager::Instance()->Play(MakeRef<StoryContext>(_story_id)); }

void TestBed::TestSubmitAchievement() {
  CloudSave::Instance().SubmitAchievement(_achievement_id, _achievement_value, nullptr);
}

void TestBed::TestGetAchievementAward() {
  CloudSave::Instance().GetAchievementAward(_achievement_id, OnGetItemList::Keyed([](ItemList items) {
                                              GetRewardDlg::Instance()->ShowUp(std::move(items));
                                            }));
}

void TestBed::SetAccessToken() {
  // Refusing an empty text keeps a token stored earlier from being overwritten. The command only
  // writes the two preferences and does not log in by itself.
  if (_access_token.empty()) {
    LogError("AccessToken为空");
    return;
  }
  const MyPlayerPrefs global = MyPlayerPrefs::GlobalInstance();
  global.SetString(LoginDlg::LoginTokenKey, _access_token);
  global.SetInt(LoginDlg::LoginStatusKey, 0);
}

void TestBed::KillEnemyWithCost() {
  Ref<MatCountFuLuData> token =
      FuLuManager::Instance()->SeekMatCountFuLuData(static_cast<int32_t>(eMapState::MC_TuMoLing));
  // Without a token there is no bag position to pay from, so the request is not sent.
  if (!token) {
    LogInfo("背包内未找到屠魔令");
    return;
  }
  CloudSave::KillEnemyCost cost;
  cost._bag_pos = token->GetBagPos();
  cost._count = 1;
  CloudSave::Instance().KillEnemy(_kill_enemy_id, _kill_enemy_lv, {cost}, nullptr);
}

// "12:30" gives 12, 30, 0 and "7:x:5" gives 7, 0, 5; parts after the third are ignored. Ranges are
// not checked, so "25:99:0" comes out as 25, 99, 0. The value is set to 0 again after a failed
// parse so that the result does not depend on what the parser left in it.
TestBed::ClockTime TestBed::ParseClock(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ':');
  auto part = [&](std::size_t index) {
    int32_t value = 0;
    if (index < parts.size() && !TryParseInt32(parts[index], value)) value = 0;
    return value;
  };
  return {part(0), part(1), part(2)};
}

void TestBed::SetClockHhMmSs() {
  // Parsing has no failure result, so an empty or unreadable text still sets the clock, to 0:0:0.
  const ClockTime clock = ParseClock(_set_clock_hhmmss);
  if (Handle<DynamicObjectManager> day_clock = DynamicObjectManager::Instance()) {
    day_clock->SetClock(clock.hours, clock.minutes, clock.seconds, true);
  }
}

}  // namespace brevink
