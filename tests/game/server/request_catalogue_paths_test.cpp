// The requests that only the hot-update dialogs send: each goes out with its type, its name and the body
// fields of the catalogue, whatever order the fields were added in.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <string>

#include "game/server/cloud_save.hpp"
#include "game/units/unit_records.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// Every test starts after one engine frame, stepped in the constructor, so whatever that first
// frame sets up is already in place when the requests are sent.
class RequestCataloguePathsTest : public EngineFixture {
 protected:
  RequestCataloguePathsTest() { StepFrames(1); }
};

// One row of the table: the call to make, and the three things the queued message must then hold.
// The body is kept as JSON text and is parsed only when the row is compared.
struct DialogRequest {
  // The service is passed in when the row runs, so the table can be built without touching the
  // shared instance.
  std::function<void(CloudSave&)> send;
  int64_t type;
  const char* name;
  const char* body;
};

// Each row is sent through the real service, and the message it leaves in the sending queue is
// compared with the row. The queue is read directly and no frame is stepped between the call and
// the checks, so a message has to be queued by the call itself.
TEST_F(RequestCataloguePathsTest, EachDialogRequestSendsItsTypeNameAndFields) {
  // The loadout feeds the SaveSkillSequenceSetting row. Its id goes out on its own as "s", and the
  // three lists become one string: "#" joins the entries of a list and "^" joins the lists, so {3,
  // 5}, {7} and the eight slots give "3#5^7^0#0#12#0#0#0#0#0".
  auto loadout = MakeRef<SkillSequenceSetting>();
  loadout->_id = 2;
  loadout->_jichu = {3, 5};
  loadout->_jueji = {7};
  // The zeros matter: empty slots are sent too, so the 12 stays in third place.
  loadout->_xinfa = {0, 0, 12, 0, 0, 0, 0, 0};
  // Default-made callbacks are enough, as the test looks only at what is queued. The lambdas below
  // capture them and the loadout by reference, so all three have to outlive the loop.
  const OnActionOver over;
  const OnGetItemList items;
  using C = CloudSave;
  // Arguments and fields do not line up one to one. UnitEquipGongFa(3001, 7) sends 7 as "uid" and
  // 3001 as "t", and EquipLevelUp(4, 6, 3) sends only the 4. Lists are joined differently too:
  // TransferEquip turns {4, 9} into "4|9", while GetMailAward turns {1, 2} into "1,2".
  const DialogRequest cases[] = {
      {[&](C& c) { c.Gacha(3, 10, over); }, 25, "Gacha", R"({"id":3,"c":10})"},
      {[&](C& c) { c.RemoveFuLuState(11, over); }, 29, "RemoveFuLuState", R"({"t":11})"},
      {[&](C& c) { c.DrawQiWen(4, over); }, 34, "DrawQiWen", R"({"b":4})"},
      {[&](C& c) { c.EquipMingKe(4, 6, over); }, 35, "EquipMingKe", R"({"b":4,"mb":6})"},
      {[&](C& c) { c.UnitUseDanYao(7, 301, 2, over); }, 38, "UnitUseDanYao", R"({"uid":7,"d":301,"c":2})"},
      {[&](C& c) { c.UnitEquipLingShou(7, 5, over); }, 40, "UnitEquipLingShou", R"({"uid":7,"b":5})"},
      {[&](C& c) { c.UnitUnequipLingShou(7, over); }, 41, "UnitUnequipLingShou", R"({"uid":7})"},
      {[&](C& c) { c.LingShouLevelUp(5, over); }, 44, "LingShouLevelUp", R"({"b":5})"},
      {[&](C& c) { c.LingShouGradeUp(5, 8, over); }, 45, "LingShouGradeUp", R"({"b":5,"m":8})"},
      {[&](C& c) { c.SellLingShou(5, over); }, 46, "SellLingShou", R"({"b":5})"},
      {[&](C& c) { c.ResetDanYao(7, "301^2", over); }, 50, "ResetDanYao", R"({"uid":7,"dy":"301^2"})"},
      {[&](C& c) { c.UnitEquipGongFa(3001, 7, over); }, 1003, "UnitEquipGongFa", R"({"uid":7,"t":3001})"},
      {[&](C& c) { c.UnitUnequipGongFa(3001, 7, over); }, 1004, "UnitUnequipGongFa", R"({"uid":7,"t":3001})"},
      {[&](C& c) { c.UnitEquipXinFa(801, 7, over); }, 1005, "UnitEquipXinFa", R"({"uid":7,"t":801})"},
      {[&](C& c) { c.UnitUnequipXinFa(801, 7, over); }, 1006, "UnitUnequipXinFa", R"({"uid":7,"t":801})"},
      {[&](C& c) { c.YiWangGongFa(3001, 7, items); }, 1007, "YiWangGongFa", R"({"uid":7,"t":3001})"},
      {[&](C& c) { c.YiWangXinFa(801, 7, items); }, 1008, "YiWangXinFa", R"({"uid":7,"t":801})"},
      {[&](C& c) { c.GongFaLvUp(3001, 7, over); }, 1009, "GongFaLvUp", R"({"uid":7,"t":3001})"},
      {[&](C& c) { c.GongFaTiXiLvUp(7, over); }, 1011, "GongFaTiXiLvUp", R"({"uid":7})"},
      {[&](C& c) { c.UnitEquipJueJi(5001, 7, over); }, 1012, "UnitEquipJueJi", R"({"uid":7,"t":5001})"},
      {[&](C& c) { c.UnitUnequipJueJi(5001, 7, over); }, 1013, "UnitUnequipJueJi", R"({"uid":7,"t":5001})"},
      {[&](C& c) { c.YiWangJueJi(5001, 7, items); }, 1014, "YiWangJueJi", R"({"uid":7,"t":5001})"},
      {[&](C& c) { c.JueJiLvUp(5001, 7, over); }, 1015, "JueJiLvUp", R"({"uid":7,"t":5001})"},
      {[&](C& c) { c.SetActiveSkillSequenceSettingId(7, 2, over); }, 1019, "SetActiveSkillSequenceSettingId",
       R"({"uid":7,"s":2})"},
      {[&](C& c) { c.SaveSkillSequenceSetting(7, loadout, over); }, 1020, "SaveSkillSequenceSetting",
       R"({"uid":7,"s":2,"v":"3#5^7^0#0#12#0#0#0#0#0"})"},
      {[&](C& c) { c.EquipXiLian(4, 1, over); }, 1022, "EquipXiLian", R"({"b":4,"i":1})"},
      {[&](C& c) { c.ShenBaoLevelUp(2, 50, over); }, 1023, "ShenBaoLevelUp", R"({"t":2,"exp":50})"},
      {[&](C& c) { c.UnitActivateEquipSuit(7, 1); }, 1024, "UnitActivateEquipSuit", R"({"uid":7,"n":1})"},
      {[&](C& c) { c.TransferEquip(1, {4, 9}, 2, over); }, 1026, "TransferEquip", R"({"s":1,"t":2,"b":"4|9"})"},
      {[&](C& c) { c.EquipXiLianSubmit(4, 1, over); }, 1029, "EquipXiLianSubmit", R"({"b":4,"i":1})"},
      {[&](C& c) { c.SortBag(2, items); }, 1101, "SortBag", R"({"t":2})"},
      {[&](C& c) { c.EquipLevelUp(4, 6, 3, over); }, 1105, "EquipLevelUp", R"({"s":4})"},
      {[&](C& c) { c.GetMailAward({1, 2}, items); }, 1106, "GetMailAward", R"({"l":"1,2"})"},
      {[&](C& c) { c.RemoveMail({1, 2}, over); }, 1107, "RemoveMail", R"({"l":"1,2"})"},
      {[&](C& c) { c.ReadMail({3}, over); }, 1108, "ReadMail", R"({"l":"3"})"},
      {[&](C& c) { c.CombineMat(12, 3, over); }, 1109, "CombineMat", R"({"id":12,"c":3})"},
      {[&](C& c) { c.EquipCombineZhenYuan(4, 6, 1, over); }, 1112, "EquipCombineZhenYuan", R"({"zb":4,"cl":6,"i":1})"},
      {[&](C& c) { c.BatUseItem("1^2,3^1", over); }, 1114, "BatUseItem", R"({"bl":"1^2,3^1"})"},
      {[&](C& c) { c.EquipLock(4, over); }, 1115, "EquipLock", R"({"b":4})"},
      {[&](C& c) { c.EquipUnlock(4, over); }, 1116, "EquipUnlock", R"({"b":4})"},
      {[&](C& c) { c.RefreshShop(2, over); }, 3004, "RefreshShop", R"({"s":2})"},
      {[&](C& c) { c.BuyTiLi(over); }, 3006, "BuyTiLi", "{}"},
      {[&](C& c) { c.ActivateZhenXing(3, over); }, 4001, "ActivateZhenXing", R"({"id":3})"},
      {[&](C& c) { c.GainExp(over); }, 5001, "GainExp", "{}"},
      {[&](C& c) { c.UnitLevelUp(7, over); }, 5002, "UnitLevelUp", R"({"uid":7})"},
      {[&](C& c) { c.RebuildLingGen(7, over); }, 5004, "RebuildLingGen", R"({"uid":7})"},
      {[&](C& c) { c.ResetLevel(7, over); }, 5005, "ResetLevel", R"({"uid":7})"},
      {[&](C& c) { c.ReleaseUnitOnAreaPoint(7, over); }, 5503, "ReleaseUnitOnAreaPoint", R"({"h":7})"},
      {[&](C& c) { c.AreaPointLevelUp(3, 9, over); }, 5504, "AreaPointLevelUp", R"({"aid":3,"sid":9})"},
      {[&](C& c) { c.AreaPointUnlock(3, 9, over); }, 5507, "AreaPointUnlock", R"({"aid":3,"sid":9})"},
      {[&](C& c) { c.SendUnitToBuilding(7, 2, 1, over); }, 6002, "SendUnitToBuilding", R"({"h":7,"b":2,"s":1})"},
      {[&](C& c) { c.ReleaseUnitOnBuilding(7, over); }, 6003, "ReleaseUnitOnBuilding", R"({"h":7})"},
      {[&](C& c) { c.BuildingLevelUp(2, over); }, 6007, "BuildingLevelUp", R"({"b":2})"},
      {[&](C& c) { c.ManufactureItems(2, 401, 5, items); }, 6009, "ManufactureItems", R"({"b":2,"uid":401,"c":5})"},
      {[&](C& c) { c.ForgeItem(14, items); }, 6011, "ForgeItem", R"({"id":14})"},
      {[&](C& c) { c.UnlockForgeRecipe(14, over); }, 6012, "UnlockForgeRecipe", R"({"id":14})"},
  };
  // All rows share this one instance, and with it one queue.
  CloudSave& cloud = CloudSave::Instance();
  for (const DialogRequest& c : cases) {
    // The checks below are the same lines for every row, so a failure needs the request's name to
    // be traced to its row.
    SCOPED_TRACE(c.name);
    // Emptying the queue first drops the previous row's message, so a size of 1 means that this
    // call queued exactly one.
    cloud._sending_queue.clear();
    c.send(cloud);
    // This has to stop the test on failure, because back() on an empty queue is undefined.
    ASSERT_EQ(cloud._sending_queue.size(), 1u);
    const Ref<CloudSave::Message>& msg = cloud._sending_queue.back();
    // This "t" is in the header and carries the request type. Some bodies have a "t" of their own,
    // as RemoveFuLuState does with 11 under type 29.
    EXPECT_EQ(msg->_header.at("t").as_int64(), c.type);
    EXPECT_EQ(msg->Name(), c.name);
    // JSON objects compare by key and value, not by position, so {"t":3001,"uid":7} equals
    // {"uid":7,"t":3001}. An extra or absent field still fails, and the body actually sent is then
    // printed.
    EXPECT_EQ(msg->_body, boost::json::parse(c.body).as_object()) << boost::json::serialize(msg->_body);
  }
}

}  // namespace
}  // namespace brevink
