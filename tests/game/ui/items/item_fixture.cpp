/*
 * Puts the services that item widgets look up into a test's scene, and gives a widget a parent of
 * its own so that it can be hidden alone. Tests call AddItemServices before they build their
 * widgets.
 */
#include "item_fixture.hpp"

#include "game/core/global_things.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "support/fill.hpp"

namespace brevink {

void AddItemServices(Engine& engine) {
  auto utils = AddFilled<Utils>(*engine.CreateObject("utils"));  // with a tip layer and templates
  utils->Object().AddComponent<SoundManager>();                  // a tip plays its sound
  // The filled tip template is the child named like its field.
  if (Transform* tip = utils->GetTransform().Find("_tip_obj"))
    FillUnsetReferences(*tip->Object().AddComponent<TipControl>());
  engine.CreateObject("data")->AddComponent<DataControl>();
  auto things = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  // All ten entries share one small texture, so indices 0 to 9 are valid but cannot be told apart
  // by picture.
  things->_equip_type_texes.assign(10, MakeRef<Texture>(2, 2));
  engine.Service<SingleInstances>().Cache(things);
}

void GiveOwnParent(Engine& engine, Component& widget) {
  Transform& transform = widget.GetTransform();
  auto holder = engine.CreateObject(widget.Object().Name() + " parent", transform.Parent().Get());
  // Passing false keeps the local placement, now relative to the holder.
  transform.SetParent(&holder->Transform(), false);
}

}  // namespace brevink
