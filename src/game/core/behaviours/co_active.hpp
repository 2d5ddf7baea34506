// CoActive: switches companion objects on and off together with its own object, such as the HUD of a
// map asset that lives elsewhere in the scene.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class CoActive : public Component {
 public:
  void OnEnable() override { SetCompanionsActive(true); }
  void OnDisable() override { SetCompanionsActive(false); }
  /// Gives the companions its object's activity now.
  void ManualCoActive();

  static void Describe(Type<CoActive>& type);

  std::vector<Handle<GameObject>> _coactive_obj;

 private:
  void SetCompanionsActive(bool active);
};

}  // namespace brevink
