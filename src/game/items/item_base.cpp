/*
 * Answers questions about an item from its type, level and id: which class it belongs to, its
 * name, description, sources, icon and colours. The type number picks the table to search through
 * item_links, and a missing row mostly ends in empty text or a null texture. Instance methods and
 * overloads taking an item forward to the static versions, and apart from GetIcon the latter need
 * a non-null item. The remaining functions create currency and reputation items or parse item
 * lists from text.
 */
#include "game/items/item_base.hpp"

#include <array>
#include <utility>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr Color kGrey(0.5f, 0.5f, 0.5f);
constexpr Color kWhite(1.0f, 1.0f, 1.0f);
constexpr float kZhenYuanIconAlpha = 168.0f / 255.0f;
constexpr int32_t kGaoJieLingShiId = 1311;

constexpr Color Rgb(int red, int green, int blue) {
  return Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f);
}

// Indexed by grade - 1; GetGradeColor takes its upper bound from the array size, so an added
// colour extends the accepted grades.
constexpr std::array<Color, 9> kGradeColors = {Rgb(186, 220, 186), Rgb(187, 217, 228), Rgb(178, 184, 227),
                                               Rgb(219, 200, 227), Rgb(241, 223, 181), Rgb(243, 201, 180),
                                               Rgb(241, 169, 169), Rgb(255, 191, 237), Rgb(222, 111, 111)};

/// Name keys of the ten currencies, in kind order from 1.
constexpr std::array<std::string_view, 10> kHuoBiNameKeys = {
    "ui_lingshi",   "ui_tianjing",    "ui_xianyuan",   "ui_tili",      "ui_lingqi_jin",
    "ui_lingqi_mu", "ui_lingqi_shui", "ui_lingqi_huo", "ui_lingqi_tu", "ui_xinfa_xiuwei"};

/// Icon paths of the ten currencies, in kind order from 1.
constexpr std::array<std::string_view, 10> kHuoBiIcons = {
    "MatHuoBi/LingShi",   "MatHuoBi/TianJing",    "MatHuoBi/XianYuan",   "MatHuoBi/TiLi",      "MatHuoBi/LingQi_Jin",
    "MatHuoBi/LingQi_Mu", "MatHuoBi/LingQi_Shui", "MatHuoBi/LingQi_Huo", "MatHuoBi/LingQi_Tu", "MatHuoBi/XinFaXiuWei"};

int32_t Num(eItemType type) { return static_cast<int32_t>(type); }

// Both ends are included.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

/// Weapons, the flying tool, the spirit beast and the three treasures: the kinds with magic-tool rows.
bool HasFaQiRow(int32_t type) {
  return InRange(type, 100, 105) || type == 201 || type == 250 || InRange(type, 301, 303);
}

/// The main technique type of a book or fragment kind; None for other kinds.
eItemType GongFaMainType(int32_t type) {
  // A fragment kind maps to the type of its book, so 701 and 702 with the same id reach the same
  // record.
  switch (type) {
    case 701:
    case 702: return eItemType::GongFa;
    case 711:
    case 712: return eItemType::JueJi;
    case 801:
    case 802: return eItemType::XinFa;
    default: return eItemType::None;
  }
}

/// The entry grade - 1 of an essence art list; null, with an error, outside it.
Ref<Texture> ZhenYuanArt(const std::vector<Ref<Texture>>& art, int32_t level, std::string_view what) {
  // The upper bound is the size of the list passed in, so an empty list rejects every level.
  if (level < 1 || level > static_cast<int32_t>(art.size())) {
    LogError(Format("essence {0} out of range for level {1}", what, level));
    return nullptr;
  }
  return art[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// The copy is rebuilt by the item parser: type 101, level 3, id 7, count 1 travels as "101^3^7^1".
// Bag position, dock and new flag of the source are therefore not carried over.
Ref<ItemBase> ItemBase::Clone() const {
  // Only the four fields of the item text pass: type^level^uni_id^count.
  return item_links::ParseItem(Format("{0}^{1}^{2}^{3}", Num(_type), _level, _uni_id, _count));
}

Color ItemBase::GetBgColor() const { return kGrey; }

void ItemBase::Describe(Type<ItemBase>& type) {
  // GetDescription is overloaded, so the cast is needed to select the const member without
  // arguments; a plain member pointer would be ambiguous.
  type.Field("_type", &ItemBase::_type)
      .Field("_level", &ItemBase::_level)
      .Field("_uni_id", &ItemBase::_uni_id)
      .Field("_count", &ItemBase::_count)
      .Field("_bag_pos", &ItemBase::_bag_pos)
      .Field("_dock_id", &ItemBase::_dock_id)
      .Field("_is_new", &ItemBase::_is_new)
      .Method("GetDescription", static_cast<std::string (ItemBase::*)() const>(&ItemBase::GetDescription))
      .Method("ClearNewFlag", &ItemBase::ClearNewFlag);
}

std::string ItemBase::GetDescription() const { return GetDescription(_type, _level, _uni_id); }

// Count, bag position and new flag are ignored, so stacks of 5 and 20 of one item count as the
// same.
bool ItemBase::IsSame(eItemType type, int32_t level, int32_t uni_id) const {
  return _type == type && _level == level && _uni_id == uni_id;
}

void ItemBase::ClearNewFlag() {
  // Only the change from New to Showed does any work; repeated calls return here and do not sort
  // the bag again.
  if (_is_new != eItemNewGetFlag::New) return;
  _is_new = eItemNewGetFlag::Showed;
  item_links::SortEquipBagAgain();
}

// The bounds must match the ten entries of kHuoBiNameKeys and kHuoBiIcons, because callers index
// those arrays with type - 1 after this test alone.
bool ItemBase::IsHuoBi(eItemType type) { return InRange(Num(type), 1, 10); }
// The same set as HasFaQiRow without 201: the flying tool is equipment here, but not a magic tool.
bool ItemBase::IsFaQi(eItemType type) {
  int32_t t = Num(type);
  return InRange(t, 100, 105) || t == 250 || InRange(t, 301, 303);
}
bool ItemBase::IsEquip(eItemType type) { return HasFaQiRow(Num(type)); }
// The upper range is open, so book kinds such as 701 and 801 count as materials too. The Is...
// tests are not mutually exclusive, and code that branches on several of them depends on their
// order.
bool ItemBase::IsMat(eItemType type) { return InRange(Num(type), 11, 19) || Num(type) >= 400; }
bool ItemBase::IsGongFa(eItemType type) { return type == eItemType::GongFa; }
bool ItemBase::IsJueJi(eItemType type) { return type == eItemType::JueJi; }
bool ItemBase::IsXinFa(eItemType type) { return type == eItemType::XinFa; }
bool ItemBase::IsZhenFa(eItemType type) { return type == eItemType::ZhenFa; }
bool ItemBase::IsQuestItem(eItemType type) { return type == eItemType::QuestItem; }
bool ItemBase::IsShengWang(eItemType type) { return type == eItemType::ShengWang; }
bool ItemBase::IsMatUnitLvUp(eItemType type) { return type == eItemType::MatUnitLvUp; }
bool ItemBase::IsBook(eItemType type) {
  return type == eItemType::GongFa || type == eItemType::JueJi || type == eItemType::XinFa;
}
bool ItemBase::IsCanJuan(eItemType type) {
  return type == eItemType::GongFaCanJuan || type == eItemType::JueJiCanJuan || type == eItemType::XinFaCanJuan;
}
bool ItemBase::IsZhenYuan(eItemType type) { return type == eItemType::ZhenYuan; }

// The id counts only together with the ConsumeItem type; the same number under another type does
// not match.
bool ItemBase::IsGaoJieLingShi(eItemType type, int32_t uni_id) {
  return type == eItemType::ConsumeItem && uni_id == kGaoJieLingShiId;
}

bool ItemBase::IsPrimaryLianQiMat(eItemType type, int32_t uni_id) {
  if (type != eItemType::LianQiMat) return false;
  if (InRange(uni_id, 100, 105)) return true;
  // Covers 201-205, 301-305, 401-405 and 501-505. So 203 passes while 200 and 206 fail, unlike the
  // first range, which includes 100 itself.
  for (int32_t hundred = 200; hundred <= 500; hundred += 100) {
    if (InRange(uni_id, hundred + 1, hundred + 5)) return true;
  }
  return false;
}

bool ItemBase::IsSame(const Ref<ItemBase>& item1, const Ref<ItemBase>& item2) {
  return item1->IsSame(item2->_type, item2->_level, item2->_uni_id);
}

// Slots 1 to 5 have fixed kinds; any other number, zero and negatives included, is taken as a
// weapon slot.
eItemType ItemBase::GetTypeBySlotId(int32_t slot_id) {
  switch (slot_id) {
    case 1: return eItemType::LingBao;
    case 2: return eItemType::YuBao;
    case 3: return eItemType::XieZi;
    case 4: return eItemType::FeiXing;
    case 5: return eItemType::LingShou;
    default: return eItemType::WeaponAll;
  }
}

// Each test relies on the ones before it for its lower bound, so their order matters. Upper bounds
// are inclusive: 300 is Mu and 301 is Shui. Everything up to 200 is Jin, and everything above 600
// is HunYuan.
eUnitWuXingType ItemBase::GetZhenYuanWuXing(int32_t uni_id) {
  if (uni_id <= 200) return eUnitWuXingType::Jin;
  if (uni_id <= 300) return eUnitWuXingType::Mu;
  if (uni_id <= 400) return eUnitWuXingType::Shui;
  if (uni_id <= 500) return eUnitWuXingType::Huo;
  if (uni_id <= 600) return eUnitWuXingType::Tu;
  return eUnitWuXingType::HunYuan;
}

// Integer division moves the step one level ahead of the multiples of five: levels 0 to 3 give 1,
// levels 4 to 8 give 2, and level 9 gives 3.
int32_t ItemBase::GetJie(int32_t level) { return (level + 1) / 5 + 1; }

int32_t ItemBase::GetJi(int32_t level) { return level; }

std::string ItemBase::GetPinJie(int32_t grade) {
  return Utils::GetNumberUpperString(grade) + LocalizationService::Get("ui_jie");
}

std::string ItemBase::GetQuality(int32_t) { return {}; }

std::string ItemBase::GetEquipTypeName(eItemType type) {
  std::string_view key;
  // Kinds without a key return from the default case, so the localization service is not asked for
  // an empty key.
  switch (Num(type)) {
    case 100:
    case 104: key = "ui_faqi"; break;
    case 101: key = "ui_jian"; break;
    case 102: key = "ui_qiang"; break;
    case 103: key = "ui_chui"; break;
    case 201: key = "ui_feixing"; break;
    case 250: key = "ui_lingshou"; break;
    case 301: key = "ui_lingbao"; break;
    case 302: key = "ui_yubao"; break;
    case 303: key = "ui_xiezi"; break;
    case 304: key = "ui_peishi4"; break;
    case 400:
    case 401:
    case 501: key = "ui_cailiao"; break;
    case 601: key = "ui_danyao"; break;
    case 701: key = "ui_gongfa"; break;
    case 801: key = "ui_xinfa"; break;
    case 901: key = "ui_zhenfa"; break;
    default: return {};
  }
  return LocalizationService::Get(key);
}

// These are fixed words, not localized text; kinds not listed give an empty string.
std::string ItemBase::GetTypeName(eItemType type) {
  switch (Num(type)) {
    case 14: return "fulu";
    case 100: return "weapon";
    case 101: return "jian";
    case 102: return "qiang";
    case 103: return "chui";
    case 104: return "qi";
    case 105: return "zhu";
    case 201: return "feixing";
    case 301: return "lingbao";
    case 302: return "yubao";
    case 303: return "xiezi";
    default: return {};
  }
}

// Level and count play no part in the name. Kinds with a table or key of their own must be caught
// before the final SeekMat, which takes whatever is left.
std::string ItemBase::GetName(eItemType type, int32_t, int32_t uni_id, int32_t, bool short_name) {
  int32_t t = Num(type);
  if (IsHuoBi(type)) return LocalizationService::Get(kHuoBiNameKeys[static_cast<std::size_t>(t - 1)]);
  if (type == eItemType::MatUnitLvUp) {
    auto row = item_links::SeekMatUnitLvUp(uni_id);
    return row ? row->name : std::string();
  }
  if (type == eItemType::FuLu) {
    auto row = item_links::SeekFuLu(uni_id);
    return row ? row->name : std::string();
  }
  if (type == eItemType::QiWenShi) {
    auto row = item_links::SeekMat(type, uni_id);
    if (!row) return {};
    // Id 1 keeps its bare name even when the long form is asked for; other ids get the localized
    // label and a colon in front.
    if (short_name || uni_id == 1) return row->name;
    return LocalizationService::Get("ui_qiwen") + ": " + row->name;
  }
  if (HasFaQiRow(t)) {
    auto row = item_links::SeekFaQi(type, uni_id);
    return row ? row->name : std::string();
  }
  if (eItemType main_type = GongFaMainType(t); main_type != eItemType::None) {
    // The search uses the main type, not the item's own, so a fragment shows the name of its book.
    auto record = item_links::SeekGongFa(main_type, uni_id);
    return record ? record->name : std::string();
  }
  if (type == eItemType::ZhenFa) {
    auto row = item_links::SeekZhenFa(uni_id);
    // The localized prefix is returned even without a row, whereas a missing reputation row gives
    // empty text.
    return LocalizationService::Get("ui_zhenfashu") + (row ? row->name : std::string());
  }
  if (type == eItemType::ShengWang) {
    auto row = item_links::SeekShengWang(uni_id);
    if (!row) return {};
    return row->name + " " + LocalizationService::Get("ui_shengwang");
  }
  auto row = item_links::SeekMat(type, uni_id);
  return row ? row->name : std::string();
}

std::string ItemBase::GetName(const Ref<ItemBase>& item, bool short_name) {
  return GetName(item->_type, item->_level, item->_uni_id, item->_count, short_name);
}

std::string ItemBase::GetDescription(eItemType type, int32_t, int32_t uni_id) {
  int32_t t = Num(type);
  if (IsHuoBi(type)) {
    // The description key is the name key plus a suffix: type 1 reads "ui_lingshi_desc".
    return LocalizationService::Get(std::string(kHuoBiNameKeys[static_cast<std::size_t>(t - 1)]) + "_desc");
  }
  if (type == eItemType::MatUnitLvUp) {
    auto row = item_links::SeekMatUnitLvUp(uni_id);
    return row ? row->detail : std::string();
  }
  if (type == eItemType::FuLu) {
    auto row = item_links::SeekFuLu(uni_id);
    // A talisman's text is built from its attributes, one line for each effect that has a row,
    // instead of being read from a description cell.
    return row ? FuLuProperty::GetDescription(row->attributes) : std::string();
  }
  if (HasFaQiRow(t)) {
    auto row = item_links::SeekFaQi(type, uni_id);
    return row ? row->desc : std::string();
  }
  if (eItemType main_type = GongFaMainType(t); main_type != eItemType::None) {
    auto record = item_links::SeekGongFa(main_type, uni_id);
    return record ? record->desc : std::string();
  }
  if (type == eItemType::ZhenFa || type == eItemType::ShengWang) {
    // Both searches must return compatible row types, since one variable holds either result.
    auto row = type == eItemType::ZhenFa ? item_links::SeekZhenFa(uni_id) : item_links::SeekShengWang(uni_id);
    return row ? row->desc : std::string();
  }
  auto row = item_links::SeekMat(type, uni_id);
  return row ? row->detail : std::string();
}

std::vector<std::string> ItemBase::GetSource(eItemType type, int32_t, int32_t uni_id) {
  int32_t t = Num(type);
  // These kinds return no sources without any table search.
  if (IsHuoBi(type) || type == eItemType::GongFa || type == eItemType::XinFa || type == eItemType::ZhenFa) return {};
  std::optional<std::string> source;
  if (HasFaQiRow(t)) {
    // The text is stored in the outer optional because the row goes out of scope with this if
    // statement.
    if (auto row = item_links::SeekFaQi(type, uni_id)) source = row->source;
  } else if (type == eItemType::MatUnitLvUp) {
    if (auto row = item_links::SeekMatUnitLvUp(uni_id)) source = row->source;
  } else if (type == eItemType::ShengWang) {
    if (auto row = item_links::SeekShengWang(uni_id)) source = row->source;
  } else if (auto row = item_links::SeekMat(type, uni_id)) {
    source = row->source;
  }
  return source ? LoadSource(*source) : std::vector<std::string>();
}

std::vector<std::string> ItemBase::GetSource(const Ref<ItemBase>& item) {
  return GetSource(item->_type, item->_level, item->_uni_id);
}

// Empty parts are dropped, so "a||b|" gives two entries and empty text gives none.
std::vector<std::string> ItemBase::LoadSource(std::string_view text) {
  std::vector<std::string> sources;
  for (std::string& part : Split(text, '|')) {
    if (!part.empty()) sources.push_back(std::move(part));
  }
  return sources;
}

namespace {

/// The resource path of an item's icon; none when the item has no icon (the reason is logged).
std::optional<std::string> IconPath(eItemType type, int32_t level, int32_t uni_id) {
  // The order matters: currencies and magic tools are settled by number range first, then single
  // kinds, then books and fragments. What remains falls through to the plain material path.
  int32_t t = Num(type);
  if (type == eItemType::None) return std::nullopt;
  if (ItemBase::IsHuoBi(type)) return std::string(kHuoBiIcons[static_cast<std::size_t>(t - 1)]);
  if (HasFaQiRow(t)) {
    auto row = item_links::SeekFaQi(type, uni_id);
    if (!row) {
      LogWarning(Format("Not Found Icon - type:{0}  uid:{1}", type, uni_id));
      return std::nullopt;
    }
    return "FaQi/" + row->model;
  }
  switch (type) {
    case eItemType::MatUnitLvUp: return "MatUnitLvUp/" + std::to_string(uni_id);
    // The picture is chosen by the talisman's group, not by its own id.
    case eItemType::FuLu: return "MatFuLu/" + std::to_string(item_links::FuLuGroup(uni_id));
    case eItemType::ZhenYuan: return "EnemyHeadRound/" + std::to_string(uni_id);
    case eItemType::QiWenShi: {
      if (uni_id == 1) return std::string("Mat/18_1");
      auto row = item_links::SeekFaQiProperty(uni_id);
      // Only the first entry of the fit list decides the picture: "102|103" gives "Mat/18_102". Id
      // 1 has a fixed picture and needs no property row.
      if (row && !row->fit_type.empty()) return "Mat/18_" + Split(row->fit_type, '|').front();
      LogError("qiwen icon not found :" + std::to_string(uni_id));
      return std::nullopt;
    }
    case eItemType::QiangHuaShi:
    case eItemType::LianDanMat:
    // The type number is part of the name, so equal ids in these three kinds lead to different
    // pictures.
    case eItemType::DanYao: return "Mat/" + std::to_string(t) + "_" + std::to_string(uni_id);
    case eItemType::ZhenFa: return "ZhenFaIcon/" + std::to_string(uni_id);
    case eItemType::ShengWang: return "ShengWangIcon/" + std::to_string(uni_id);
    default: break;
  }
  if (eItemType main_type = GongFaMainType(t); main_type != eItemType::None) {
    auto record = item_links::SeekGongFa(main_type, uni_id);
    if (!record) {
      LogError(Format("not found icon for item: {0}^{1}^{2}", type, level, uni_id));
      return std::nullopt;
    }
    return "GongFaIcon/" + record->tag;
  }
  // The path holds the id alone, so remaining kinds that share an id also share a picture. No
  // table is searched, and an unknown id is noticed only when the texture is loaded.
  return "Mat/" + std::to_string(uni_id);
}

}  // namespace

Ref<Texture> ItemBase::GetIcon(eItemType type, int32_t level, int32_t uni_id) {
  auto path = IconPath(type, level, uni_id);
  return path ? item_links::LoadTexture(*path) : nullptr;
}

Ref<Texture> ItemBase::GetIcon(const Ref<ItemBase>& item) {
  // A null item is logged and gives no texture, while GetIconColor and GetIconBGColor dereference
  // their item directly.
  if (!item) {
    LogError("item is null");
    return nullptr;
  }
  return GetIcon(item->_type, item->_level, item->_uni_id);
}

Color ItemBase::GetIconColor(const Ref<ItemBase>& item) {
  // Essence icons are drawn at about two thirds opacity (168 of 255). Whole books are tinted grey,
  // but fragments are not covered by IsBook and stay white.
  if (item->_type == eItemType::ZhenYuan) return kWhite.WithAlpha(kZhenYuanIconAlpha);
  if (IsBook(item->_type)) return kGrey;
  return kWhite;
}

// Level matters only for essences, whose background follows their grade; all other kinds share one
// common background.
Ref<Texture> ItemBase::GetIconBG(eItemType type, int32_t level, int32_t) {
  if (type == eItemType::ZhenYuan) return ZhenYuanArt(item_links::ZhenYuanBgs(), level, "background");
  return item_links::CommonItemBg();
}

Ref<Texture> ItemBase::GetIconTop(eItemType type, int32_t level, int32_t) {
  // Only essences have a top layer. Null is the normal result for other kinds, but for an essence
  // it means the level was out of range and an error was logged.
  if (type == eItemType::ZhenYuan) return ZhenYuanArt(item_links::ZhenYuanTops(), level, "top");
  return nullptr;
}

Color ItemBase::GetIconBGColor(const Ref<ItemBase>& item) { return item->GetBgColor(); }

Color ItemBase::GetGradeColor(int32_t grade) {
  // Grades 1 to 9 use the palette; 0 or 10 gives grey. The test comes before the cast to an
  // unsigned index, where a negative grade would turn into a huge number.
  if (grade < 1 || grade > static_cast<int32_t>(kGradeColors.size())) return kGrey;
  return kGradeColors[static_cast<std::size_t>(grade - 1)];
}

Color ItemBase::GetColor(int32_t quality) { return GetGradeColor(quality); }

Color ItemBase::GetMatTypeColor(eItemType type, int32_t lv, int32_t uid) {
  (void)lv;
  // Only pills are coloured by grade, which is read from the text cell v1 of their material row:
  // "3" gives the third-grade colour, while "1" or "5" stays white.
  if (type != eItemType::DanYao) return kWhite;
  auto row = item_links::SeekMat(type, uid);
  int32_t grade = 0;
  // A cell that is not an integer draws white like any other value, instead of failing the item view.
  if (!row || !TryParseInt32(row->v1, grade)) return kWhite;
  switch (grade) {
    case 2: return Rgb(120, 230, 240);
    case 3: return Rgb(243, 216, 132);
    case 4: return Rgb(255, 200, 128);
    default: return kWhite;
  }
}

Ref<Mat> ItemBase::CreateHuoBi(eItemType huobi_type, int32_t count) {
  if (!IsHuoBi(huobi_type)) {
    LogError(Format("item type error. expect HuoBi type, but get {0}", huobi_type));
    return nullptr;
  }
  // Level and id are zero because the type alone identifies a currency. The count is passed on
  // unchecked.
  return MakeRef<Mat>(huobi_type, 0, 0, count);
}

// The faction id is stored as the item's id, which is the value GetName and GetDescription use to
// find the reputation row.
Ref<Mat> ItemBase::CreateShengWang(int32_t zhenying_id, int32_t count) {
  return MakeRef<Mat>(eItemType::ShengWang, 0, zhenying_id, count);
}

std::vector<Ref<ItemBase>> ItemBase::LoadItemList(const std::string* v, char separator) {
  // Null text throws, whereas empty text gives an empty list.
  if (v == nullptr) throw NullReferenceError("v");
  return LoadItemList(std::string_view(*v), separator);
}

// Parts that are empty or that the parser turns into null are skipped without a message, so the
// result can be shorter than the text and positions need not match. Order is kept, and repeated
// items stay separate entries instead of being merged.
std::vector<Ref<ItemBase>> ItemBase::LoadItemList(std::string_view v, char separator) {
  std::vector<Ref<ItemBase>> items;
  for (const std::string& part : Split(v, separator)) {
    if (part.empty()) continue;
    if (Ref<ItemBase> item = item_links::ParseItem(part)) items.push_back(std::move(item));
  }
  return items;
}

std::vector<Ref<ItemBase>> ItemBase::LoadItems(std::string_view v, char separator) {
  return LoadItemList(v, separator);
}

}  // namespace brevink
