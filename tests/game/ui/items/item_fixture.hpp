// What the item widgets' tests share: the scene services the widgets look up, and a way to give a
// label or mark the parent object that the widgets show and hide with it.
#pragma once

namespace brevink {

class Component;
class Engine;

/// Utils, the player data and the shared art with ten kind marks.
void AddItemServices(Engine& engine);

/// Puts `widget`'s object under a new object of its own, in its place.
void GiveOwnParent(Engine& engine, Component& widget);

}  // namespace brevink
