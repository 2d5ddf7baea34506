// Divine treasures (ShenBao): permanent artefacts, one per type, whose level follows from experience
// thresholds in the treasure table and sets one effect value per type that battle, the map, timed
// rewards and kill rewards read. The server owns them; ShenBaoManager mirrors the list, tells the
// player what changed, runs each type's level effect and switches the quick-use buttons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/progression/talisman_types.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Mat;

class ShenBao {
 public:
  static void Describe(Type<ShenBao>& type);

  ShenBao() = default;
  ShenBao(int32_t type, int32_t exp);

  /// "type^exp"; null (logged) for anything else.
  static Ref<ShenBao> Load(std::string_view shenbao_str);
  static int32_t GetValue(int32_t type, int32_t level);
  static std::string GetValueStr(int32_t type, int32_t level);
  static int32_t GetLvExp(int32_t type, int32_t level);
  static Ref<Mat> GetLvUpMat(int32_t type);
  void RefreshLevel();

  int32_t Exp() const { return _exp; }
  void SetExp(int32_t exp) {
    _exp = exp;
    RefreshLevel();
  }
  int32_t Level() const { return _level; }

  int32_t _type = 0;
  int32_t _exp = 0;
  int32_t _level = 0;
};

/// The quick-use button of one treasure type.
class ShenBaoQuickBtn : public Component {
 public:
  static void Describe(Type<ShenBaoQuickBtn>& type);
  void OnClicked();

  int32_t _shenbao_type = 0;
};

class ShenBaoManager : public Singleton<ShenBaoManager> {
 public:
  static void Describe(Type<ShenBaoManager>& type);

  /// Actions 25 (load) and 26 (update): treasure texts joined by "|".
  void LoadShenBaoText(std::string_view v, bool is_load);
  void BeginUpdateShenBao();
  void LoadShenBaoList(std::vector<Ref<ShenBao>> list);
  void AddShenBao(Ref<ShenBao> shenbao);
  void EndUpdateShenBao(bool is_load_or_update);

  int32_t GetShenBaoValue(int32_t type) const;
  int32_t GetShenBaoLevel(int32_t type) const;
  Ref<ShenBao> SeekShenBao(int32_t type) const;
  void OnClickShenBaoQuickUse(int32_t type);
  void OnResetModule();

  std::vector<Ref<ShenBao>> _shenbao_list;
  OrderedMap<ShenBao*, Ref<ShenBao>> _updated_shenbaos;
  OrderedMap<ShenBao*, Ref<ShenBao>> _level_updated_shenbaos;
  Handle<GameObject> _shenbao_quick_part;
  Handle<GameObject> _shenbao_quick_bg;
  std::vector<Handle<ShenBaoQuickBtn>> _shenbao_quick_btns;

 private:
  void RunLevelEffect(const ShenBao& shenbao, bool is_load);
};

}  // namespace brevink
