// What the item widgets' tests share: the scene services the widgets look up, and a way to give a
// label or mark the parent object that the widgets show and hide with it.
#pragma once

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

/// Utils, the player data and the shared art with ten kind marks.
inline void AddItemServices(Engine& engine) {
  engine.CreateObject("utils")->AddComponent<Utils>();
  engine.CreateObject("data")->AddComponent<DataControl>();
  auto things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  things->_equip_type_texes.assign(10, MakeRef<Texture>(2, 2));
  engine.Service<SingleInstances>().Cached(typeid(GlobalThings)) = things;
}

/// Puts `widget`'s object under a new object of its own, in its place.
inline void GiveOwnParent(Engine& engine, Component& widget) {
  Transform& transform = widget.GetTransform();
  auto holder = engine.CreateObject(widget.Object().Name() + " parent", transform.Parent().Get());
  transform.SetParent(&holder->Transform(), false);
}

}  // namespace brevink
