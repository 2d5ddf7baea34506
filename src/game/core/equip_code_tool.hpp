// The equipment code tool: a scene of its own in which an author picks a weapon kind, a star count and
// property kinds with toggle buttons, and reads off the text code of such a magic tool, ready to be
// copied into data. The code uses the two-digit base-62 fields of the magic-tool codes, each in
// brackets, and ends with a placeholder for the tool's id. Nothing in the game opens this scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/items/faqi_types.hpp"
#include "game/items/item_types.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class TextInput;

/// Holds the choices and writes the code into `_result`.
class Tool_Manager : public Singleton<Tool_Manager> {
 public:
  static void Describe(Type<Tool_Manager>& type);

  void SetType(eItemType type);
  void SetStar(int32_t star);
  /// Adds a property kind at the end (once), or removes it.
  void SetPro(int32_t pro_id, bool add_or_remove);
  /// The value written for a property kind at the chosen star count.
  int32_t GetProValueByType(int32_t pro_type) const;
  /// "0" + text for a text shorter than two characters.
  static std::string StrPad2(std::string_view text);
  /// The code of the current choices.
  std::string BuildCode() const;
  /// Puts the code into `_result`.
  void RefreshResult();

  Handle<TextInput> _result;
  eItemType _type{};
  int32_t _star = 0;
  std::vector<int32_t> _pro_list;
};

/// A weapon-kind button.
class Tool_EquipType : public Component {
 public:
  static void Describe(Type<Tool_EquipType>& type);
  void OnClicked();
  void SetSelected(bool is_sel);

  eItemType _type{};
  Handle<GameObject> _check;
};

/// A star-count button.
class Tool_EquipStar : public Component {
 public:
  static void Describe(Type<Tool_EquipStar>& type);
  void OnClicked();
  void SetSelected(bool is_sel);

  int32_t _star = 0;
  Handle<GameObject> _check;
};

/// A property-kind toggle.
class Tool_EquipPro : public Component {
 public:
  static void Describe(Type<Tool_EquipPro>& type);
  void OnClicked();
  /// Shows or hides the check mark only; the toggle keeps its state.
  void SetSelected(bool is_sel);

  /// An eFaQiPropertyType.
  int32_t _pro = 0;
  Handle<GameObject> _check;
  bool _is_checked = false;
};

}  // namespace brevink
