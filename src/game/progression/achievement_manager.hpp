// Achievements: counters that the server keeps for the player, each with stages of thresholds and
// awards. AchievementManager mirrors the server's records (actions 350 and 351), computes each
// record's current stage and state for the achievement dialog, answers progress queries, and shows
// the achievement pop-ups (AchieveAppear) one at a time, at least 4 seconds of real time apart.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/progression/progression_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class AchievementDataStatic;
class GameObject;
class ItemBase;
class Label;
class Panel;
class Transform;

class AchievementData {
 public:
  static void Describe(Type<AchievementData>& type);

  AchievementData() = default;
  AchievementData(int32_t id, int32_t cur_progress, int32_t reward_progress, int64_t timestamp);

  /// "id^progress^reward_progress^timestamp"; null for an empty text or fewer than four parts.
  static Ref<AchievementData> Load(std::string_view s);
  void Update(const AchievementData& new_data);
  void RefreshSegment();
  /// 1 + the highest stage index whose threshold the progress reaches; 0 when none.
  static int32_t GetSegmentByProgress(int32_t progress, const std::vector<int32_t>& data);
  bool IsUnlocked();
  eAchievementState CurState() const { return _cur_segment_state; }
  int32_t SortOrder() const;
  Ref<AchievementDataStatic> AchieveStatic();

  int32_t _id = 0;
  int32_t _cur_progress = 0;
  int32_t _reward_progress = 0;
  int64_t _timestamp = 0;
  Ref<AchievementDataStatic> _ach_static;
  int32_t _cur_segment = 0;
  int32_t _cur_segment_total = 0;
  Ref<ItemBase> _cur_segment_award;
  eAchievementState _cur_segment_state = eAchievementState::InProgress;
};

/// The text of one achievement pop-up.
class AchievementAppearData {
 public:
  static void Describe(Type<AchievementAppearData>& type);

  std::string _title;
  std::string _desc;
};

/// The pop-up that slides in when a stage is reached; destroys itself when done.
class AchieveAppear : public Component {
 public:
  static void Describe(Type<AchieveAppear>& type);

  void ShowUp(Ref<AchievementAppearData> data);
  void OnClicked();

  Handle<Panel> _panel;
  Handle<Label> _title_lb;
  Handle<Label> _description_lb;

 private:
  static Routine PlayAnim(Handle<AchieveAppear> self);
};

class AchievementManager : public Singleton<AchievementManager> {
 public:
  static void Describe(Type<AchievementManager>& type);

  void FixedUpdate() override;

  void LoadAchievements(std::string s);
  void UpdateAchievements(std::string s);
  Ref<AchievementData> GetAchievementById(int32_t id) const;
  int32_t GetAchievementProgressById(int32_t id) const;
  void AddAchieveTip(Ref<AchievementAppearData> data);
  void ShowAchieveCompleteTip();

  std::vector<Ref<AchievementData>> _achievements;
  Handle<Transform> _achieve_appear_p;
  Handle<GameObject> _achieve_appear_obj;
  float _show_achieve_appear_cd = 0;
  std::deque<Ref<AchievementAppearData>> _achieve_appear_list;

  static constexpr float kAppearInterval = 4;

 private:
  /// A record ready to keep: its row exists with thresholds; otherwise logged and null.
  static Ref<AchievementData> Checked(Ref<AchievementData> record);
};

}  // namespace brevink
