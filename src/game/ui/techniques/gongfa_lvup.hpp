// The technique level-up widgets: a row with an attribute's value before and after the level-up, one
// cost of the level-up, and the technique-system trait (TeZhi) icon with its pop-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class BuildingLevelUpCostData;
class Label;
class TextureWidget;
struct GongFaAttr;
struct GongFaTiXiTeZhiData;
struct TeZhiPropertyData;
struct TeZhiUnlockRequirementData;

class GongFaLvUpAttrShow : public Component {
 public:
  static void Describe(Type<GongFaLvUpAttrShow>& type);

  void Setup(Ref<GongFaAttr> attr, bool is_lv_full, int32_t lv_from, int32_t lv_to, float lingli_final_rate_from,
             float lingli_final_rate_to);
  /// The attribute's value text at a level under a spirit-power rate.
  static std::string ValueText(const GongFaAttr& attr, int32_t lv, float rate);

  Handle<Label> _key_lb;
  Handle<Label> _from_lb;
  Handle<Label> _to_lb;
};

class GongFaLvUpCostItem : public Component {
 public:
  static void Describe(Type<GongFaLvUpCostItem>& type);

  /// Null hides the item.
  void Setup(Ref<BuildingLevelUpCostData> data);
  Ref<BuildingLevelUpCostData> GetCostData() const { return _data; }
  void SetIcon(Ref<Texture> icon);
  void SetName(std::string name);
  void SetCount(int32_t count);
  void SetOwnCount(int32_t count);
  void SetIsEnough(bool is_enough);

  Handle<Label> _name_lb;
  Handle<Label> _count_lb;
  Handle<Label> _bag_count_lb;
  Handle<TextureWidget> _icon;
  Ref<BuildingLevelUpCostData> _data;
};

class GongFaTiXiTeZhiItem : public Component {
 public:
  static void Describe(Type<GongFaTiXiTeZhiItem>& type);

  void Setup(Ref<GongFaTiXiTeZhiData> data);
  Ref<GongFaTiXiTeZhiData> GetData() const { return _data; }
  void OnClicked();
  void SetOnClicked(Delegate<void(Handle<GameObject>)> on_clicked) { _on_clicked = std::move(on_clicked); }

  Handle<TextureWidget> _icon;
  Ref<GongFaTiXiTeZhiData> _data;
  Delegate<void(Handle<GameObject>)> _on_clicked;
};

class TeZhiPropertyItem : public Component {
 public:
  static void Describe(Type<TeZhiPropertyItem>& type);
  void Setup(const Ref<TeZhiPropertyData>& data);

  Handle<Label> _property_lb;
};

class TeZhiUnlockRequirementItem : public Component {
 public:
  static void Describe(Type<TeZhiUnlockRequirementItem>& type);
  void Setup(const Ref<TeZhiUnlockRequirementData>& data);

  Handle<Label> _requirement_lb;
  Handle<GameObject> _unlock_sign;
};

class GongFaTiXiTeZhiDetailShow : public Component {
 public:
  static void Describe(Type<GongFaTiXiTeZhiDetailShow>& type);

  /// The property and requirement items among the children, in hierarchy order.
  void BindItems();
  void ShowUp(Ref<GongFaTiXiTeZhiData> data);
  void Close();

  Handle<GameObject> _dlg;
  std::vector<Handle<TeZhiPropertyItem>> _property_items;
  std::vector<Handle<TeZhiUnlockRequirementItem>> _requirement_items;
  Handle<GameObject> _requirement_title;
};

}  // namespace brevink
