/*
 * Rewrites the text of the label on the same object through a modifier installed in Awake. The
 * label calls back into Modify, which picks the conversion by the component's setting at that
 * moment. Both conversions work on UTF-16 units and return UTF-8.
 */
#include "game/ui/label_modifier.hpp"

#include "platform/base/text.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr char16_t kFullWidthA = u'\uFF21';
constexpr char16_t kZeroWidthSpace = u'\u200B';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Capitals A to Z in their full-width forms; ASCII letters are upper-cased first, others kept.
std::string QuanJiaoUpper(std::string_view text) {
  std::u16string units = Utf8ToUtf16(ToUpper(text));
  for (char16_t& unit : units) {
    // The full-width capitals follow the same order as ASCII, so the offset carries over: C is 2
    // after A and becomes U+FF23.
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(kFullWidthA + (unit - u'A'));
  }
  return Utf16ToUtf8(units);
}

/// A zero-width space between every two characters; a surrogate pair stays one character.
std::string ForceSplit(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  std::u16string split;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // "abc" gets two separators, none at either end. Splitting a surrogate pair would leave two
    // invalid halves.
    if (i > 0 && !(IsLowSurrogate(units[i]) && IsHighSurrogate(units[i - 1]))) split.push_back(kZeroWidthSpace);
    split.push_back(units[i]);
  }
  return Utf16ToUtf8(split);
}

}  // namespace

void UILabelModifierExtension::Describe(Type<UILabelModifierExtension>& type) {
  type.Base<Component>().Field("_modifier", &UILabelModifierExtension::_modifier);
}
BREVINK_TYPE(UILabelModifierExtension)

void UILabelModifierExtension::Awake() {
  auto label = Object().GetComponent<Label>();
  if (!label) return;
  // Captures a handle rather than a bare pointer, so a label that outlives this component gets its
  // text back unchanged.
  label->SetTextModifier([self = Handle<UILabelModifierExtension>(this)](const std::string& text) {
    return self ? self->Modify(text) : text;
  });
}

std::string UILabelModifierExtension::Modify(std::string_view s) const {
  switch (_modifier) {
    case eModifier::QuanJiaoUpper: return QuanJiaoUpper(s);
    case eModifier::ForceSplit: return ForceSplit(s);
  }
  return std::string(s);
}

}  // namespace brevink
