/*
 * Registers the pre-battle dialog's references by name with the type system, on top of what
 * AssetReference describes; there is no behaviour here, and each name string repeats its member's
 * name.
 */
#include "game/ui/ready_battle_references.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void ReadyBattleDlgAssetRef::Describe(Type<ReadyBattleDlgAssetRef>& type) {
  type.Base<AssetReference>()
      .Field("_dlg", &ReadyBattleDlgAssetRef::_dlg)
      .Field("_unit_show_item_obj", &ReadyBattleDlgAssetRef::_unit_show_item_obj)
      .Field("_enemy_p", &ReadyBattleDlgAssetRef::_enemy_p)
      .Field("_hero_p", &ReadyBattleDlgAssetRef::_hero_p);
}
BREVINK_TYPE(ReadyBattleDlgAssetRef)

}  // namespace brevink
