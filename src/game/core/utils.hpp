// Utils: the game's toolbox. Static helpers for formatting, checks, layout, objects and routines, plus
// the scene component whose routines run the delayed ones (`Utils::Instance()`): tips, popups, masks
// and the deferred re-layout of grids. Bodies live in utils_<topic>.cpp files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/core/singleton.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/state_types.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

struct LoadAssetResult;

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

  /// A copy of `obj` under `parent`, at its origin with scale 1 and on the parent's layer.
  Handle<GameObject> QuickInstantiate(const Handle<GameObject>& obj, const Handle<Transform>& parent);
  /// Destroys, at the end of the frame, every child of `t` not named `except` (every child for "").
  static void ClearChildren(Transform& t, std::string_view except = {});
  static void ClearChildrenImmediate(Transform& t, std::string_view except);
  static void ClearChildrenInEditor(Transform& t);
  /// The first object named `name` below `parent`, depth first in child order.
  static Handle<GameObject> FindChild(const Handle<GameObject>& parent, std::string_view name);
  /// Sets the named layer on `go` and on every active object below it; an unknown name raises ArgumentError.
  void SetLayerRecursive(const Handle<GameObject>& go, std::string_view layername);
  static void SetLayer(const Handle<GameObject>& obj, std::int32_t layer);
  /// Deactivates `go`, waits for the end of the frame and activates it again.
  void RefreshGO(const Handle<GameObject>& go);
  /// Reads a packaged file into `result`; failures only log and leave `_data` as it was.
  static Routine LoadStreamingAsset(std::string path, Ref<LoadAssetResult> result);
  static void QuitApplication();

  /// `objectCount` positions on a circle, clockwise from `startAngleInDegree`.
  static std::vector<Vector3> GetCircleItemPositions(std::int32_t objectCount, float circleRadius,
                                                     float startAngleInDegree);
  static double Max(double a, double b) { return a >= b ? a : b; }
  static double Min(double a, double b) { return a <= b ? a : b; }
  /// `a` multiplied `b` times; 1 for b ≤ 0.
  static double Pow(double a, std::int32_t b);

  /// True with a chance of `chance` / 10000.
  static bool GetRandomizeResult(std::int32_t chance);
  /// The score of a level counted in blocks of ten, each block weighing `plus_every_10` more.
  static std::int32_t CalculateUnitLvScore(std::int32_t number, std::int32_t plus_every_10);
  static eItemType GetLingQiTypeFromLingGen(eLingGen lg_type);
  static eLingGen GetLingGenTypeFromLingQi(eItemType lingqi_type);
  static eDamageType GetDamageTypeFromWuXing(eUnitWuXingType wuxing);
  static eStateType GetAttachStateTypeFromDamageType(eDamageType damage_type);
  static eUnitWuXingType GetUnitWuXingFromLingGen(eLingGen linggen);

  // ---- routines ----

  /// Starts `enumerator` on the Utils component.
  static RoutineHandle StartRoutine_(Routine enumerator);
  /// Stops the routine on the Utils component, when there is one; the handle is cleared in every case.
  static void StopRoutine_(RoutineHandle& handle);
  /// Stops the routine on `runner` while it exists; the handle is cleared in every case.
  static void StopRoutine_(const Handle<Component>& runner, RoutineHandle& handle);

 private:
  // ---- fields set in the scene ----
};

}  // namespace brevink
