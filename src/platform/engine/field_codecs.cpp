/*
 * Turns parsed JSON into field values for the loaders that are too long, or too dependent on
 * engine types, to sit in the codec templates. The codecs for numbers, handles and shared data
 * call the helpers in `detail`, which check the JSON's kind first and then convert it or resolve
 * it through the `LoadContext`. Bad input ends in `context.Fail`, and the code after each such
 * call relies on it not returning. Quaternions and colours are loaded here too, with the number
 * helper reading their elements.
 */
#include "platform/engine/field_codecs.hpp"

#include <cmath>

#include "platform/base/error.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace detail {

// Brings three JSON forms to one signed 64-bit number, then applies the caller's inclusive range.
// For an unsigned 8-bit field (0 to 255), 3 and 3.0 both give 3, 3.5 is not whole, and 300 is out
// of range.
std::int64_t JsonInteger(const boost::json::value& value, LoadContext& context, std::int64_t low, std::int64_t high) {
  std::int64_t number = 0;
  if (value.is_int64()) {
    number = value.get_int64();
  } else if (value.is_uint64()) {
    // Must come before the cast, which would turn a larger value into a negative number that could
    // pass a signed field's range.
    if (value.get_uint64() > static_cast<std::uint64_t>(INT64_MAX)) context.Fail("number out of range");
    number = static_cast<std::int64_t>(value.get_uint64());
  } else if (value.is_double() && value.get_double() == std::trunc(value.get_double())) {
    // Casting a double beyond the range of int64 (or an infinity) is undefined: check it first.
    const double whole = value.get_double();
    // The upper bound is exclusive because 2^63 is one more than INT64_MAX, while -2^63 itself
    // fits.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) context.Fail("number out of range");
    number = static_cast<std::int64_t>(whole);
  } else {
    context.Fail("expected a whole number");
  }
  if (number < low || number > high) context.Fail("number out of range");
  return number;
}

double JsonNumber(const boost::json::value& value, LoadContext& context) {
  if (value.is_double()) return value.get_double();
  if (value.is_int64()) return static_cast<double>(value.get_int64());
  if (value.is_uint64()) return static_cast<double>(value.get_uint64());
  context.Fail("expected a number");
}

// "@name" means the template `name`, anything else an object looked up by `find_object`; an unset
// `find_object` counts as not found. The result is never null, so callers dereference it
// unchecked.
GameObject* JsonObjectReference(const boost::json::value& value, LoadContext& context) {
  if (!value.is_string()) context.Fail("expected a reference");
  const std::string_view name = value.get_string();
  if (name.starts_with("@")) {
    if (!context.resources) context.Fail("no resources to load a template from");
    auto prototype = context.resources->LoadTemplate(name.substr(1));
    if (!prototype) context.Fail("no template \"" + std::string(name.substr(1)) + "\"");
    return prototype.Get();
  }
  GameObject* found = context.find_object ? context.find_object(name) : nullptr;
  if (!found) context.Fail("no object \"" + std::string(name) + "\" to refer to");
  return found;
}

// `cast` alone decides the match: the first component not destroyed for which it gives non-null.
// The handle codec passes a `dynamic_cast`, so derived classes match too.
Component* FindComponentOf(GameObject& object, const std::type_info&, void* (*cast)(Component*)) {
  for (const auto& component : object.Components()) {
    if (!component->Destroyed() && cast(component.get())) return component.get();
  }
  return nullptr;
}

std::shared_ptr<Asset> JsonAsset(const boost::json::value& value, LoadContext& context, const TypeInfo* expected) {
  if (value.is_string()) {
    const std::string_view path = value.get_string();
    if (!path.starts_with("@")) context.Fail("expected an asset path starting with '@'");
    if (!context.resources) context.Fail("no resources to load an asset from");
    // Without an expected type any `Asset` is asked for, and the `Ref` codec checks the class
    // afterwards.
    auto asset = context.resources->LoadAsset(path.substr(1), expected ? expected->cpp_type : typeid(Asset));
    if (!asset) context.Fail("no asset \"" + std::string(path.substr(1)) + "\"");
    return asset;
  }
  if (!value.is_object()) context.Fail("expected an asset path or an object");
  const auto& object = value.get_object();
  // An inline object may leave out "type" when the field's own type is known; a named type must be
  // that type or derive from it.
  const TypeInfo* type = expected;
  if (const auto* named = object.if_contains("type")) {
    if (!named->is_string()) context.Fail("\"type\" must be a text");
    type = TypeRegistry::Instance().Find(named->get_string());
    if (!type) context.Fail("unknown type \"" + std::string(named->get_string()) + "\"");
    if (expected && !type->IsA(*expected)) context.Fail(type->name + " is not a " + expected->name);
  }
  if (!type || !type->create_asset) context.Fail("cannot make an asset of this type");
  auto asset = type->create_asset();
  type->LoadFields(type->from_asset(asset.get()), object, context, {"type"});
  return asset;
}

}  // namespace detail

void FieldCodec<glm::quat>::Load(glm::quat& field, const boost::json::value& value, LoadContext& context) {
  if (!value.is_array()) context.Fail("expected 3 Euler angles or 4 numbers");
  const auto& array = value.get_array();
  if (array.size() == 3) {
    field = Euler({static_cast<float>(detail::JsonNumber(array[0], context)),
                   static_cast<float>(detail::JsonNumber(array[1], context)),
                   static_cast<float>(detail::JsonNumber(array[2], context))});
  } else if (array.size() == 4) {
    // The constructor takes w first while the JSON has it last, so [0, 0, 0, 1] is the identity
    // rotation.
    field = glm::quat(static_cast<float>(detail::JsonNumber(array[3], context)),
                      static_cast<float>(detail::JsonNumber(array[0], context)),
                      static_cast<float>(detail::JsonNumber(array[1], context)),
                      static_cast<float>(detail::JsonNumber(array[2], context)));
  } else {
    context.Fail("expected 3 Euler angles or 4 numbers");
  }
}

void FieldCodec<Color>::Load(Color& field, const boost::json::value& value, LoadContext& context) {
  if (value.is_string()) {
    std::string_view text = value.get_string();
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) context.Fail("expected \"#RRGGBB\"");
    auto rgb = ParseHexColor(text.substr(1, 6));
    if (!rgb) context.Fail("expected \"#RRGGBB\"");
    field = *rgb;
    if (text.size() == 9) {
      // The parser wants six digits, so the alpha pair is padded and read back as red: "#11223380"
      // parses "800000" here.
      auto alpha = ParseHexColor(std::string(text.substr(7, 2)) + "0000");
      if (!alpha) context.Fail("expected \"#RRGGBBAA\"");
      field.a = alpha->r;
    }
    return;
  }
  if (!value.is_array() || (value.get_array().size() != 3 && value.get_array().size() != 4)) {
    context.Fail("expected a colour");
  }
  const auto& array = value.get_array();
  // Alpha starts at 1, so a list of three numbers gives an opaque colour.
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t index = 0; index < array.size(); ++index) {
    channels[index] = static_cast<float>(detail::JsonNumber(array[index], context));
  }
  field = Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace brevink
