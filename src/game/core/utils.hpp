// Utils: the game's toolbox. Static helpers for formatting, checks, layout, objects and routines, plus
// the scene component whose routines run the delayed ones (`Utils::Instance()`): tips, popups, masks
// and the deferred re-layout of grids. Bodies live in utils_<topic>.cpp files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

class Utils : public Singleton<Utils> {
 public:
  static void Describe(Type<Utils>& type);

  /// The T component on `go` or on its nearest ancestor that has one, inactive ones included.
  template <class T>
  static Handle<T> GetComponentInParent(const Handle<GameObject>& go) {
    return go ? go->GetComponentInParent<T>(true) : Handle<T>();
  }

  // ---- tips, popups and screen masks ----

  // ---- number and text formatting ----

  // ---- character and identity checks ----

  // ---- layout, objects and assets ----

  // ---- routines ----

 private:
  // ---- fields set in the scene ----
};

}  // namespace brevink
