// The skill detail view with its row, tag and requirement templates, over a small technique table
// and a hero with set damage values. Built in skill_detail_fixture.cpp.
#pragma once

#include <string>
#include <string_view>

#include "game/core/wrapper.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;
class SkillDetailShow;
class UnitControl;

class SkillDetailTest : public TableFixture {
 protected:
  SkillDetailTest();

  /// A row template with a key label and, for key-value rows, a value label.
  Handle<GameObject> RowTemplate(std::string name, bool with_value);

  void Show(std::string_view technique, Handle<UnitControl> shown_unit);

  Handle<SkillDetailShow> view;
  Handle<UnitControl> unit;
  Ref<IntWrapper> lingli;
};

}  // namespace brevink
