// ItemBase: the record of every item the player holds or is given (currencies, materials, talismans,
// magic tools, books, reputation), with the vocabulary every item view, table and rule shares: kind
// predicates, names, descriptions, icons, sources, grade colours and the parsing of item lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/item_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"

namespace brevink {

class Texture;
class Mat;
template <class T>
class Type;

class ItemBase {
 public:
  ItemBase() = default;
  ItemBase(eItemType type, int32_t level, int32_t uni_id, int32_t count)
      : _type(type), _level(level), _uni_id(uni_id), _count(count) {}
  ItemBase(const ItemBase&) = default;
  ItemBase& operator=(const ItemBase&) = default;
  virtual ~ItemBase() = default;

  /// What scripts read and write of an item held in a record's list.
  static void Describe(Type<ItemBase>& type);

  /// A new item of the same kind, level, id and count, made by the item parser from the item text.
  virtual Ref<ItemBase> Clone() const;
  virtual Color GetBgColor() const;

  std::string GetDescription() const;
  bool IsSame(eItemType type, int32_t level, int32_t uni_id) const;
  /// A new item becomes shown, and the equipment bag sorts again.
  void ClearNewFlag();

  // Kind predicates.
  static bool IsHuoBi(eItemType type);
  static bool IsFaQi(eItemType type);
  static bool IsEquip(eItemType type);
  static bool IsMat(eItemType type);
  static bool IsGongFa(eItemType type);
  static bool IsJueJi(eItemType type);
  static bool IsXinFa(eItemType type);
  static bool IsZhenFa(eItemType type);
  static bool IsQuestItem(eItemType type);
  static bool IsShengWang(eItemType type);
  static bool IsMatUnitLvUp(eItemType type);
  static bool IsBook(eItemType type);
  static bool IsCanJuan(eItemType type);
  static bool IsZhenYuan(eItemType type);
  /// High-grade spirit stone: a consumable of id 1311.
  static bool IsGaoJieLingShi(eItemType type, int32_t uni_id);
  static bool IsPrimaryLianQiMat(eItemType type, int32_t uni_id);

  static bool IsSame(const Ref<ItemBase>& item1, const Ref<ItemBase>& item2);
  static eItemType GetTypeBySlotId(int32_t slot_id);
  static eUnitWuXingType GetZhenYuanWuXing(int32_t uni_id);
  /// Jie: the stage of a level.
  static int32_t GetJie(int32_t level);
  static int32_t GetJi(int32_t level);
  /// Grade as a localised number word followed by "grade".
  static std::string GetPinJie(int32_t grade);
  static std::string GetQuality(int32_t quality);
  static std::string GetEquipTypeName(eItemType type);
  static std::string GetTypeName(eItemType type);

  static std::string GetName(eItemType type, int32_t level, int32_t uni_id, int32_t count, bool short_name);
  static std::string GetName(const Ref<ItemBase>& item, bool short_name);
  static std::string GetDescription(eItemType type, int32_t level, int32_t uni_id);
  static std::vector<std::string> GetSource(eItemType type, int32_t level, int32_t uni_id);
  static std::vector<std::string> GetSource(const Ref<ItemBase>& item);
  static std::vector<std::string> LoadSource(std::string_view text);

  static Ref<Texture> GetIcon(eItemType type, int32_t level, int32_t uni_id);
  static Ref<Texture> GetIcon(const Ref<ItemBase>& item);
  static Color GetIconColor(const Ref<ItemBase>& item);
  static Ref<Texture> GetIconBG(eItemType type, int32_t level, int32_t uni_id);
  static Ref<Texture> GetIconTop(eItemType type, int32_t level, int32_t uni_id);
  static Color GetIconBGColor(const Ref<ItemBase>& item);
  static Color GetGradeColor(int32_t grade);
  static Color GetColor(int32_t quality);
  static Color GetMatTypeColor(eItemType type, int32_t lv, int32_t uid);

  static Ref<Mat> CreateHuoBi(eItemType huobi_type, int32_t count);
  static Ref<Mat> CreateShengWang(int32_t zhenying_id, int32_t count);
  /// The items of a list text, each part read by the item parser; empty parts and unreadable ones are
  /// left out. Raises NullReferenceError for a null text.
  static std::vector<Ref<ItemBase>> LoadItemList(const std::string* v, char separator);
  static std::vector<Ref<ItemBase>> LoadItemList(std::string_view v, char separator);
  static std::vector<Ref<ItemBase>> LoadItems(std::string_view v, char separator);

  eItemType _type = eItemType::None;
  int32_t _level = 0;  // for an essence its grade
  int32_t _uni_id = 0;
  int32_t _count = 0;
  int32_t _bag_pos = -1;  // -1: not in a bag
  int32_t _dock_id = 0;   // 0: the player's own bag
  eItemNewGetFlag _is_new = eItemNewGetFlag::Old;
};

}  // namespace brevink
