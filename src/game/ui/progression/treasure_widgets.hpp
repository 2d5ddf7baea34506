// Talisman and divine-treasure widgets: the auto-use talisman cell (AutoUseFuLuItem), the treasure cell
// (ShenBaoItem) and the reference holder of the treasure panel (ShenBaoPanel).
#pragma once

#include <cstdint>

#include "game/hotfix/asset_reference.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class ItemBase;
class Label;
class ShenBao;
class Sprite;
class TextureWidget;
class Transform;

/// A talisman material with its auto-use flag: full alpha while on, half while off.
class AutoUseFuLuItem : public Component {
 public:
  static void Describe(Type<AutoUseFuLuItem>& type);

  void Setup(Ref<ItemBase> item);
  void RefreshShow();
  void OnClicked();
  /// The per-user flag under "auto_use_" + uni_id; off unless saved on.
  static bool GetAutoUse(int32_t uni_id);
  static void SetAutoUse(int32_t uni_id, bool auto_use);

  int32_t _uni_id = 0;
  Handle<Sprite> _bg;
  Handle<Sprite> _icon;
  Handle<Label> _count_lb;
  Ref<ItemBase> _item;
};

class ShenBaoItem : public Component {
 public:
  static void Describe(Type<ShenBaoItem>& type);

  void Setup(Ref<ShenBao> shenbao);
  void OnClicked();
  Ref<ShenBao> GetShenBao() const { return _shenbao; }

  Handle<TextureWidget> _icon;
  Handle<Label> _name;
  Handle<Label> _lv;
  Ref<ShenBao> _shenbao;
};

/// References of the treasure panel, read by the dialog side.
class ShenBaoPanel : public AssetReference {
 public:
  static void Describe(Type<ShenBaoPanel>& type);

  Handle<GameObject> _shenbao_obj;
  Handle<Transform> _shenbao_p;
  Handle<GameObject> _empty_show;
};

}  // namespace brevink
