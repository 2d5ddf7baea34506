/*
 * Builds one obstacle scene with its table rows, walls, effects, talk manager and hero, and gives
 * tests the means to set the bag's content and to read or finish a talk. A test touches the
 * obstacle, reads the talk that starts, then ends it, which runs the follow-up the obstacle
 * attached. User preferences are shared beyond the fixture, so the destructor clears them.
 */
#include "game/map/world/obstacle_talk_fixture.hpp"

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/quests/talk.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/particles.hpp"

namespace brevink {

ObstacleTalkFixture::ObstacleTalkFixture() {
  MyPlayerPrefs::SetUid(31);  // the walk is recorded per user
  // The unlock field of 6901 reads type 1, level 2, item 777, the same three values BagHolds
  // answers for. Row 6902 leaves it empty, so no item opens that obstacle.
  WriteTable("MapObstacle.csv",
             "id,name,block_talk,remove_talk,unlock_item\n"
             "6901,Gate,1000:go away,1000:the seal breaks,1^2^777^1\n"
             "6902,Wall,1000:no key opens this,1000:never,\n");
  EXPECT_TRUE(LoadTable<GlobalMapObstacleTable>("MapObstacle.csv"));
  map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
  map->_map_asset_state_init_done = true;
  ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
  talk = engine.CreateObject("talk")->AddComponent<TalkManager>();

  PlaceHero();

  obstacle = engine.CreateObject("obstacle")->AddComponent<MapObstacleDefine>();
  obstacle->_uni_id = 6901;
  auto centre = engine.CreateObject("centre", &obstacle->GetTransform());
  centre->Transform().SetPosition({5, 0, 5});
  obstacle->_area_center = Handle<Transform>(&centre->Transform());
  auto points = engine.CreateObject("points", &obstacle->GetTransform());
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0)}) {
    engine.CreateObject("p", &points->Transform())->Transform().SetPosition(p);
  }
  obstacle->_points = Handle<Transform>(&points->Transform());
  obstacle->BuildWalls();
  obstacle->_effects = engine.CreateObject("effects", &obstacle->GetTransform());
  // The particle system must exist before the frame step below, or the obstacle would not find it
  // when it collects its systems.
  sparks = engine.CreateObject("sparks", &obstacle->_effects->Transform())->AddComponent<ParticleSystem>();
  StepFrames(1);  // the obstacle collects its particle systems
  obstacle->SetState(eMapAssetState::Normal, true);
  // Drops what the set-up logged, so a test sees only its own messages.
  log.Clear();
}

ObstacleTalkFixture::~ObstacleTalkFixture() {
  // The entries go while the user id is still set, since they were stored for that user; only then
  // is the id cleared.
  MyPlayerPrefs::DeleteAll();
  MyPlayerPrefs::ClearUid();
}

void ObstacleTalkFixture::PlaceHero() {
  auto hero_root = engine.CreateObject("hero");
  hero = hero_root->AddComponent<UnitModelControl>();
  hero->_unit_total = Handle<Transform>(&engine.CreateObject("body", &hero_root->Transform())->Transform());
  hero_root->Transform().SetPosition({2, 0, 1});
  // Obstacles find the hero through this list; with the list empty a touch is ignored.
  map->_player_units.push_back(hero);
}

void ObstacleTalkFixture::BagHolds(int32_t count) {
  // The count is captured by value because the answer is called later, after this function has
  // returned.
  DialogRecorder::Current().SetAnswer("EquipBag", "GetItemCount", [count](const RecordedCall& call) {
    const bool key = call.Argument<eItemType>(0) == static_cast<eItemType>(1) && call.Argument<int32_t>(1) == 2 &&
                     call.Argument<int32_t>(2) == 777;
    return key ? count : 0;
  });
}

// Joins the lines of the session without a separator, and gives "(none)" when no talk runs, so a
// failed comparison stays readable.
std::string ObstacleTalkFixture::TalkShown() const {
  if (!talk->IsTalking()) return "(none)";
  std::string text;
  for (const Ref<TalkContent>& line : talk->_cur_session->_talk_contents) text += line->_content;
  return text;
}

void ObstacleTalkFixture::EndTalk() {
  ASSERT_TRUE(talk->IsTalking());
  // The callback is copied out first, because dropping the session may free it. The session is
  // cleared before the call so that the callback finds the talk over and may start another. A
  // failed assertion leaves only this function, not the calling test.
  Delegate<void()> over = talk->_cur_session->_notify_talk_over;
  talk->_cur_session = nullptr;
  ASSERT_TRUE(over);
  over();
}

}  // namespace brevink
