// The small head of a unit or non-player character (UnitHead, also on the village overlay with its
// quest marker) and the tall head of a party member in the hero and formation dialogs (UnitHeadTall).
// Both report clicks to the callback that their owner passes in and send no requests.
#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;
class Texture;
class TextureWidget;
class UnitControl;

class UnitHead : public Component {
 public:
  static void Describe(Type<UnitHead>& type);

  void Setup(int32_t unit_code, int32_t character_id, OnUnitHeadClicked onclicked_callback);
  void SetRedPointVisibility(bool visible);
  /// 0 hides the marker; 1-4 take their texture; any other state keeps the texture it had.
  void SetQuestState(int32_t state);
  /// Not selected greys the name and icon; selected whitens them and deselects the sibling heads.
  void SetSelected(bool is_sel);
  void SetShowActive(bool is_active);
  void OnClicked();
  int32_t GetUnitCode() const { return _unit_code; }
  int32_t GetCharacterId() const { return _character_id; }
  void SetClickedCallback(OnUnitHeadClicked callback) { _onclicked_callback = std::move(callback); }

  Handle<Label> _name_lb;
  Handle<Label> _lv_lb;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _frame;
  Handle<GameObject> _red_point;              // optional
  Handle<TextureWidget> _quest_state;         // optional
  std::vector<Ref<Texture>> _quest_tip_texs;  // one per quest state 1-4
  Handle<GameObject> _active;                 // optional
  OnUnitHeadClicked _onclicked_callback;
  int32_t _unit_code = 0;     // unit-table id
  int32_t _character_id = 0;  // the caller's identifier of the character
};

class UnitHeadTall : public Component {
 public:
  static void Describe(Type<UnitHeadTall>& type);

  void Setup(Handle<UnitControl> unit, OnUnitHeadTallClicked onclicked_callback);
  /// The tall head has no badge of its own.
  void SetRedPointVisibility(bool visible);
  void SetQuestState(int32_t state);
  void OnClicked();
  Handle<UnitControl> GetUnit() const { return _unit; }
  void OnClickAddIcon();
  void ShowAddIcon(bool visible);
  void RefreshAddState(bool is_in_zhenxing);
  /// Reloads the picture, after a skin change.
  void RefreshIcon();
  void SetClickedCallback(OnUnitHeadTallClicked callback) { _onclicked_callback = std::move(callback); }
  void SetClickAddIconCallback(OnUnitHeadTallClicked callback) { _on_click_add_icon = std::move(callback); }

  Handle<Label> _lv_lb;
  Handle<Label> _weapon_type_lb;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<GameObject> _red_point;
  Handle<TextureWidget> _quest_state;  // optional
  std::vector<Ref<Texture>> _quest_tip_texs;
  Handle<TextureWidget> _wuxing_sign;
  Handle<GameObject> _add_icon;  // optional
  OnUnitHeadTallClicked _onclicked_callback;
  OnUnitHeadTallClicked _on_click_add_icon;
  Handle<UnitControl> _unit;
  std::vector<Ref<Texture>> _bg_texes;  // Jin, Mu, Shui, Huo, Tu, HunYuan
  Handle<GameObject> _star5_bg;
  Handle<GameObject> _shangzhen_text;          // "join the formation"
  Handle<GameObject> _already_shangzhen_text;  // "in the formation"
  Handle<TextureWidget> _weapon_icon;
  Handle<Label> _benming_lv;
};

}  // namespace brevink
