// Technique books: the detail of a book or book fragment in the item dialogs, and a book's icon on its
// cover (also used by the reward toasts).
#pragma once

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class ItemBase;
class Label;
class Mat;
class TextureWidget;

class BookDetailShow : public Component {
 public:
  static void Describe(Type<BookDetailShow>& type);

  void ShowItem(Ref<Mat> item);
  void OnClickCombine();
  void OnClickSellBook();

  Handle<TextureWidget> _icon;
  Handle<Label> _name;
  Handle<Label> _base_desc_lb;
  Handle<Label> _count_lb;
  Handle<Transform> _attr_p;
  Handle<GameObject> _attr_obj;
  Handle<Transform> _linggen_require_p;
  Handle<GameObject> _linggen_require_obj;
  Handle<TextureWidget> _bg_book;
  Handle<TextureWidget> _bg_canye;
  Handle<GameObject> _combine_btn;  // optional
  Ref<Mat> _book;
};

class BookInfo : public Component {
 public:
  static void Describe(Type<BookInfo>& type);

  /// Nothing when the book has no row.
  void Setup(const Ref<ItemBase>& book);

  Handle<TextureWidget> _book_icon;
  Handle<TextureWidget> _book_bg;
};

}  // namespace brevink
