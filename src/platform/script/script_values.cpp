// The script form of the engine's value kinds that type.hpp only declares: rotations and colours.
#include <array>

#include "platform/engine/color.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

template <std::size_t N>
void PushFields(ScriptStack& stack, const std::array<const char*, N>& names, const std::array<float, N>& values) {
  stack.NewTable(0, static_cast<int>(N));
  for (std::size_t index = 0; index < N; ++index) {
    stack.PushNumber(values[index]);
    stack.SetField(-2, names[index]);
  }
}

/// Reads the named number fields of a table; a missing one keeps its value in `values`.
template <std::size_t N>
void PullFields(ScriptStack& stack, int index, std::string_view name, std::string_view expected,
                const std::array<const char*, N>& names, std::array<float, N>& values) {
  if (stack.TypeAt(index) != eScriptType::Table) stack.Expected(index, name, expected);
  const int table = stack.Absolute(index);
  for (std::size_t field = 0; field < N; ++field) {
    if (stack.GetField(table, names[field])) values[field] = static_cast<float>(stack.ToNumber(-1, name));
    stack.Pop();
  }
}

constexpr std::array<const char*, 4> kQuaternionFields = {"x", "y", "z", "w"};
constexpr std::array<const char*, 4> kColorFields = {"r", "g", "b", "a"};

}  // namespace

void FieldCodec<glm::quat>::Push(ScriptStack& stack, const glm::quat& value) {
  PushFields(stack, kQuaternionFields, {value.x, value.y, value.z, value.w});
}

glm::quat FieldCodec<glm::quat>::Pull(ScriptStack& stack, int index, std::string_view name) {
  std::array<float, 4> values = {0, 0, 0, 1};
  PullFields(stack, index, name, "quaternion", kQuaternionFields, values);
  return glm::quat(values[3], values[0], values[1], values[2]);
}

void FieldCodec<Color>::Push(ScriptStack& stack, const Color& value) {
  PushFields(stack, kColorFields, {value.r, value.g, value.b, value.a});
}

Color FieldCodec<Color>::Pull(ScriptStack& stack, int index, std::string_view name) {
  std::array<float, 4> values = {0, 0, 0, 1};
  PullFields(stack, index, name, "colour", kColorFields, values);
  return Color(values[0], values[1], values[2], values[3]);
}

}  // namespace brevink
