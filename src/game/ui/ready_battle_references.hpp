// The widget references of the pre-battle dialog, set in the editor and read by the dialog's module:
// the dialog object, the row template of one unit (with its `ReadyBattleUnitShowItem`) and the two
// parents under which the enemy and hero rows are made.
#pragma once

#include "game/hotfix/asset_reference.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Transform;

class ReadyBattleDlgAssetRef : public AssetReference {
 public:
  static void Describe(Type<ReadyBattleDlgAssetRef>& type);

  Handle<GameObject> _dlg;
  Handle<GameObject> _unit_show_item_obj;
  Handle<Transform> _enemy_p;
  Handle<Transform> _hero_p;
};

}  // namespace brevink
