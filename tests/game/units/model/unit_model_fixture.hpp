// A unit's model control on a fresh engine: a unit object whose body is a child object.
#pragma once

#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {

class UnitModelFixture : public EngineFixture {
 protected:
  Handle<UnitModelControl> MakeModel() {
    auto root = engine.CreateObject("Unit");
    auto body = engine.CreateObject("Body", &root->Transform());
    auto model = root->AddComponent<UnitModelControl>();
    model->_unit_total = Handle<Transform>(&body->Transform());
    return model;
  }
};

}  // namespace brevink
