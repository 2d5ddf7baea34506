// The dress panel: the skins of a unit, built from the model cell of the unit table, one cell each;
// the player picks one and confirms, which sends the change-dress request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/units/unit_table.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class DressItem;
class GameObject;
class Transform;
class UnitControl;

using SkinDataList = std::vector<Ref<SkinData>>;

class ChangeDressPanel : public Component {
 public:
  static void Describe(Type<ChangeDressPanel>& type);

  /// The skins of a unit, the default first; empty (logged) for a unit with a single look. A malformed
  /// entry ends the list there.
  static SkinDataList GetSkinDatas(const Handle<UnitControl>& unit);
  static SkinDataList GetSkinDatas(int32_t unit_id);
  /// The change-dress text from the skin worn to the skin chosen: "old^0|new^1", without the default.
  static std::string BuildChangeDressText(int32_t old_skin, int32_t new_skin);

  void ShowUp(Handle<UnitControl> unit);
  void OnDressItemClicked(Handle<DressItem> item);
  void OnClickCloseChangeDress();
  void OnClickConfirmChangeDress();
  void OnChangeDressOver(int32_t error_code);

  static constexpr float kCellSpacing = 540;

  Handle<GameObject> _dlg;
  Handle<GameObject> _dress_item_obj;
  Handle<Transform> _dress_item_p;
  std::vector<Handle<DressItem>> _dress_item_list;
  Handle<UnitControl> _unit;
  Handle<DressItem> _cur_dress;  // the picked cell

 private:
  /// The skin id of the picked cell; -1 when none is picked.
  int32_t _cur_skin_id = -1;
};

}  // namespace brevink
