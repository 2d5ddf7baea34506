/*
 * Fills the views of technique books from an item and its table row. BookDetailShow keeps the item
 * it was last given, and its two button handlers pass that item on to the combine dialog, so
 * ShowItem has to come first. BookInfo keeps no item: it draws an icon and a cover and places the
 * icon to suit the kind of book. Both tell whole books from fragments through ItemBase, and both
 * treat a missing table row as a normal case.
 */
#include "game/ui/techniques/book_views.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/ui/techniques/skill_detail_show.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/units/gongfa_attr.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/bag.hpp"
#pragma clang diagnostic pop
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/techniques/technique_art.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"

namespace brevink {
namespace {

const Vector3 kXinFaBookIconPos{10, 15, 0};
const Vector3 kSkillBookIconPos{20, 25, 0};
// Distance between neighbouring rows along x: attributes sit at 0, 95, 190 and requirements at 0,
// 140, 280.
constexpr float kBookAttrStep = 95;
constexpr float kBookRequireStep = 140;

/// The shown attributes of a book: the divine-sense cost first when it has one, then the effects.
std::vector<Ref<GongFaAttr>> BookAttrs(GongFaDataStatic& row) {
  // A local copy of the list, so the insertions below leave the table row's own list as it was.
  std::vector<Ref<GongFaAttr>> attrs = row.Attr();
  // A cost of zero or less adds no entry. The cost is not stored as an attribute in the row, so
  // one is built here from its base and its growth.
  if (row.shenshi_cost_base > 0) {
    auto cost = MakeRef<GongFaAttr>();
    cost->_type = eGongFaAttr::CostShenShi;
    cost->_base_v = row.shenshi_cost_base;
    cost->_add_v = row.shenshi_cost_add;
    attrs.insert(attrs.begin(), std::move(cost));
  }
  // Both groups of effects go behind the plain attributes, and the filter runs last so that it
  // sees the cost and the effects too.
  attrs.insert(attrs.end(), row.TeXiao().begin(), row.TeXiao().end());
  attrs.insert(attrs.end(), row.TeXiaoLL().begin(), row.TeXiaoLL().end());
  return SkillDetailShow::FilterAttrs(attrs);
}

}  // namespace

void BookDetailShow::Describe(Type<BookDetailShow>& type) {
  type.Base<Component>()
      .Field("_icon", &BookDetailShow::_icon)
      .Field("_name", &BookDetailShow::_name)
      .Field("_base_desc_lb", &BookDetailShow::_base_desc_lb)
      .Field("_count_lb", &BookDetailShow::_count_lb)
      .Field("_attr_p", &BookDetailShow::_attr_p)
      .Field("_attr_obj", &BookDetailShow::_attr_obj)
      .Field("_linggen_require_p", &BookDetailShow::_linggen_require_p)
      .Field("_linggen_require_obj", &BookDetailShow::_linggen_require_obj)
      .Field("_bg_book", &BookDetailShow::_bg_book)
      .Field("_bg_canye", &BookDetailShow::_bg_canye)
      .Field("_combine_btn", &BookDetailShow::_combine_btn)
      .Method("ShowItem", &BookDetailShow::ShowItem)
      .Method("OnClickCombine", &BookDetailShow::OnClickCombine)
      .Method("OnClickSellBook", &BookDetailShow::OnClickSellBook);
}
BREVINK_TYPE(BookDetailShow)

void BookDetailShow::ShowItem(Ref<Mat> item) {
  // Stored before the null test, so a null item also clears the old one and the buttons then do
  // nothing, although the labels keep their former text.
  _book = std::move(item);
  if (!_book) {
    LogError("BookDetailShow: no book to show");
    return;
  }
  const ItemBase& book = *_book;
  _icon->SetPicture(ItemBase::GetIcon(book._type, book._level, book._uni_id));
  _name->SetText(ItemBase::GetName(book._type, book._level, book._uni_id, 1, false));
  // Heart-method books and fragments have no technique row: they show no description, rows or requirements.
  Ref<GongFaDataStatic> row = GlobalGongFaTable::SeekData(book._type, book._uni_id);
  _base_desc_lb->SetText(row ? "[888888]" + row->Desc() : std::string());
  _count_lb->SetText(cell_text::FormatCell(LocalizationService::Get("ui_mat_count"), book._count));

  // Rows are created anew on each call, so the old ones must go first or they would pile up. This
  // also happens without a table row, which leaves both lists empty.
  Utils::ClearChildren(*_attr_p);
  Utils::ClearChildren(*_linggen_require_p);
  if (row) {
    const std::vector<Ref<GongFaAttr>> attrs = BookAttrs(*row);
    for (size_t i = 0; i < attrs.size(); ++i) {
      auto show = MakeRow<GongFaAttrShow>(_attr_obj, _attr_p, {kBookAttrStep * static_cast<float>(i), 0, 0});
      // The position comes from the index, so a row that could not be made leaves a gap and the
      // later ones do not move up.
      if (show) show->Setup({}, attrs[i], 1, 1, 1, 0);
    }
    const std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(row->require);
    for (size_t i = 0; i < requirements.size(); ++i) {
      auto show = MakeRow<WuXingRequireShow>(_linggen_require_obj, _linggen_require_p,
                                             {kBookRequireStep * static_cast<float>(i), 0, 0});
      if (show) show->Setup(requirements[i]->wuxing_type, -1, requirements[i]->require_value);
    }
  }

  const bool whole = ItemBase::IsBook(book._type);
  const bool fragment = ItemBase::IsCanJuan(book._type);
  // For an item that is neither, the covers and the combine button stay as they were.
  if (!whole && !fragment) return;
  _bg_book->Object().SetActive(whole);
  _bg_canye->Object().SetActive(fragment);
  if (_combine_btn) _combine_btn->SetActive(fragment);
}

void BookDetailShow::OnClickCombine() {
  // Only a fragment can be combined, while selling below also accepts a whole book. Both open the
  // same dialog, and the flag tells it which was asked for: true to combine, false to sell.
  if (!_book || !ItemBase::IsCanJuan(_book->_type)) return;
  if (Ref<MatCombineDlg> dialog = HotFixSingleton<MatCombineDlg>::Instance()) dialog->ShowUp(_book, true);
}

void BookDetailShow::OnClickSellBook() {
  if (!_book || !(ItemBase::IsCanJuan(_book->_type) || ItemBase::IsBook(_book->_type))) return;
  if (Ref<MatCombineDlg> dialog = HotFixSingleton<MatCombineDlg>::Instance()) dialog->ShowUp(_book, false);
}

void BookInfo::Describe(Type<BookInfo>& type) {
  type.Base<Component>()
      .Field("_book_icon", &BookInfo::_book_icon)
      .Field("_book_bg", &BookInfo::_book_bg)
      .Method("Setup", &BookInfo::Setup);
}
BREVINK_TYPE(BookInfo)

void BookInfo::Setup(const Ref<ItemBase>& book) {
  if (!book) return;
  Ref<ICommonGongFaDataStatic> row = GlobalGongFaTable::SeekCommonData(book->_type, book->_uni_id);
  if (!row) return;
  // Set before the kind is examined, so a kind without a cover still gets its icon.
  _book_icon->SetPicture(LoadGongFaIcon(row->GetTag()));
  Handle<GlobalThings> art = GlobalThings::Instance();
  // Fragments share one cover whatever their skill type, and the icon stays where it is; only
  // whole books move it.
  if (ItemBase::IsCanJuan(book->_type)) {
    _book_bg->SetPicture(art->_book_canye_bg);
    return;
  }
  const std::vector<Ref<Texture>>* bgs = nullptr;
  Vector3 icon_pos = kSkillBookIconPos;
  switch (book->_type) {
    case eItemType::XinFa:
      bgs = &art->_book_xinfa_bgs;
      icon_pos = kXinFaBookIconPos;
      break;
    case eItemType::JueJi: bgs = &art->_book_jueji_bgs; break;
    case eItemType::GongFa: bgs = &art->_book_gongfa_bgs; break;
    default: return;
  }
  // The skill type is the index into the cover list of that kind. Without a matching entry the old
  // cover stays, but the icon is still moved.
  if (const Ref<Texture>* bg = ArtAt(*bgs, static_cast<int32_t>(row->GetSkillType()), "book background"))
    _book_bg->SetPicture(*bg);
  _book_icon->GetTransform().SetLocalPosition(icon_pos);
}

}  // namespace brevink
