// MultiInputActivator: shows or hides a target from several on/off inputs combined by "and" or "or",
// so that a widget appears only while all (or any) of its conditions hold.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class MultiInputActivator : public Component {
 public:
  struct InputData {
    static void Describe(Type<InputData>& type);
    int32_t _id = 0;
    bool _active = false;
  };
  BREVINK_NESTED_ENUM(eCalculateMode, And = 0, Or = 1)
  BREVINK_NESTED_ENUM(eTarget, Children = 0, Self = 1)

  static void Describe(Type<MultiInputActivator>& type);

  /// Sets one input (the last with that id), then applies the combined output when it changed.
  void SetActive(int32_t id, bool active);

  std::vector<InputData> _inputs;
  eCalculateMode _mode = eCalculateMode::And;
  bool _output_active = false;  // the state last applied
  eTarget _target = eTarget::Children;

 private:
  bool Output() const;
  void Apply(bool active);
};

}  // namespace brevink
