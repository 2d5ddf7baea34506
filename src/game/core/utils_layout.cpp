// Utils: layout, objects and assets.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "game/core/utils.hpp"
#include "game/startup/load_asset_result.hpp"
#include "platform/base/error.hpp"
#include "platform/base/files.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_service.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_delegate.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace brevink {

namespace {

/// A chance of this many is certain.
constexpr float kChanceScale = 10000.0f;
/// A bar's width never reaches 0, which would make its scale singular.
constexpr float kThinnestBar = 0.001f;

// Takes a snapshot of handles, so callers can destroy children without changing the list they
// walk. A handle in it may go empty before its turn, which is why they test each one.
std::vector<Handle<GameObject>> ChildObjects(const Transform& t) {
  std::vector<Handle<GameObject>> children;
  for (Transform* child : t.Children()) children.push_back(child->Object().Self());
  return children;
}

// Searches depth first: a child is compared before what lies below it, and its whole subtree
// before its next sibling. The parent itself is not compared. A destroyed object is skipped with
// all below it.
Handle<GameObject> FindBelow(const GameObject& parent, std::string_view name) {
  for (Transform* child : parent.Transform().Children()) {
    GameObject& object = child->Object();
    if (object.Destroyed()) continue;
    if (object.Name() == name) return object.Self();
    if (auto found = FindBelow(object, name)) return found;
  }
  return {};
}

void SetLayerOnActive(GameObject& object, std::int32_t layer) {
  object.SetLayer(layer);
  for (Transform* child : object.Transform().Children()) {
    // An inactive child keeps its layer, as does everything below it; the object first passed in
    // is set whether active or not.
    if (child->Object().ActiveInHierarchy()) SetLayerOnActive(child->Object(), layer);
  }
}

bool IsAddress(std::string_view path) { return path.find("://") != std::string_view::npos; }

Routine RequestStreamingAsset(std::string path, Ref<LoadAssetResult> result) {
  // Dropping the request, also when this routine is stopped, aborts it.
  auto request = MakeRef<HttpRequest>(Engine::Current().Service<NetService>(), eHttpMethod::Get, path);
  request->Send();
  co_await WaitFor(request);
  const HttpResponse& response = request->Response();
  // Both are needed: a reply must have arrived and its status must be 200 to 299. Otherwise
  // `_data` is left alone and the error logged.
  const bool succeeded = response.received && response.status >= 200 && response.status < 300;
  if (succeeded) {
    result->_data = ToBytes(response.body);
  } else {
    const std::string error = response.received ? Format("HTTP status {0}", response.status) : response.error;
    LogError(Format("load streaming asset failed. path: {0}, error: {1}", path, error));
  }
}

}  // namespace

namespace {

/// The scroll view on `t`'s parent; empty when there is none.
Handle<ScrollView> ParentScrollView(const Transform& t) {
  Handle<Transform> parent = t.Parent();
  return parent ? parent->Object().GetComponent<ScrollView>() : Handle<ScrollView>();
}

void ZeroScrollBar(const Handle<ScrollBar>& bar) {
  if (bar) bar->SetValue(0);
}

/// Half the room to spare goes either side of content that fits its region.
constexpr float kCentred = 0.5f;

Routine RefreshTableAfterFrame(Handle<Table> table) {
  co_await EndOfFrame();
  if (table) table->Object().SetActive(true);  // a list may be destroyed meanwhile
}

// Spreads the work over three ends of frame: reset the scroll view, lay out the grid, then measure
// and place the content. Handles are tested again after each wait.
Routine RefreshGridSteps(Handle<Grid> grid, bool centered_if_fits) {
  co_await EndOfFrame();
  if (!grid) co_return;  // a list may be destroyed during any wait
  Handle<ScrollView> view = ParentScrollView(grid->GetTransform());
  const bool had_view = static_cast<bool>(view);
  if (view) {
    view->ResetPosition();
    ZeroScrollBar(view->VerticalScrollBar());
    ZeroScrollBar(view->HorizontalScrollBar());
  }
  co_await EndOfFrame();
  if (!grid) co_return;
  if (grid->Enabled()) {
    grid->Reposition();
  } else {
    grid->SetEnabled(true);  // enabling lays it out
  }
  co_await EndOfFrame();
  if (!grid || !had_view || !view) co_return;
  view->ResetPosition();
  // Measured only now, since before the layout the bounds would describe the old arrangement.
  const Bounds bounds = view->ContentBounds();
  float horizontal = 0;
  float vertical = 0;
  if (Handle<Panel> panel = view->GetPanel()) {
    const Vector4 clip = panel->FinalClipRegion();
    if (view->Movement() == eScrollMovement::Horizontal) {
      // Extents are half sizes, hence the doubling: extents.x of 150 is 300 wide, fits a clip
      // width of 400 and is centred. Content as wide as the region or wider stays at 0.
      if (centered_if_fits && bounds.extents.x * 2 < clip.z) horizontal = kCentred;
    } else if (view->Movement() == eScrollMovement::Vertical) {
      if (centered_if_fits && bounds.extents.y * 2 < clip.w) vertical = kCentred;
    }
  }
  view->SetDragAmount(horizontal, vertical, false);
}

Routine RefreshScrollViewSteps(Handle<Transform> p, std::int32_t wait_frame_count) {
  for (std::int32_t frame = 0; frame < wait_frame_count; ++frame) co_await NextFrame();
  co_await EndOfFrame();
  if (!p) {
    LogInfo("p is destroyed.");
    co_return;
  }
  Handle<ScrollView> view = ParentScrollView(*p);
  if (!view) view = p->Object().GetComponent<ScrollView>();
  if (view) {
    view->ResetPosition();
    ZeroScrollBar(view->VerticalScrollBar());
  }
  if (auto grid = p->Object().GetComponent<Grid>()) {
    grid->Reposition();
  } else if (auto table = p->Object().GetComponent<Table>()) {
    table->Reposition();
  }
}

}  // namespace

// `obj` must be set, as it is dereferenced; `parent` may be empty. Scale and position are local,
// so the copy sits at its parent's origin whatever the template's placement. Only the copy's root
// takes the parent's layer.
Handle<GameObject> Utils::QuickInstantiate(const Handle<GameObject>& obj, const Handle<Transform>& parent) {
  Handle<GameObject> copy = GetEngine().Instantiate(*obj, parent.Get());
  Transform& transform = copy->Transform();
  transform.SetLocalScale(vector3::One);
  transform.SetLocalPosition(vector3::Zero);
  if (parent) copy->SetLayer(parent->Object().Layer());
  return copy;
}

void Utils::ClearChildren(Transform& t, std::string_view except) {
  auto children = ChildObjects(t);
  // `index-- > 0` compares before it decrements, so the unsigned index reaches 0 and an empty list
  // ends at once.
  for (auto index = children.size(); index-- > 0;) {
    if (children[index] && children[index]->Name() != except) Destroy(children[index]);
  }
}

void Utils::ClearChildrenImmediate(Transform& t, std::string_view except) {
  auto children = ChildObjects(t);
  for (auto index = children.size(); index-- > 0;) {
    if (children[index] && children[index]->Name() != except) DestroyImmediate(*children[index]);
  }
}

void Utils::ClearChildrenInEditor(Transform& t) {
  auto children = ChildObjects(t);
  for (auto index = children.size(); index-- > 0;) {
    if (children[index]) DestroyImmediate(*children[index]);
  }
}

Handle<GameObject> Utils::FindChild(const Handle<GameObject>& parent, std::string_view name) {
  return FindBelow(*parent, name);
}

void Utils::SetLayerRecursive(const Handle<GameObject>& go, std::string_view layername) {
  const int layer = GetEngine().NameToLayer(layername);
  // Thrown before any object is touched, so an unknown name leaves the whole tree as it was.
  if (layer < 0) throw ArgumentError(Format("no layer named \"{0}\"", layername));
  SetLayerOnActive(*go, layer);
}

void Utils::SetLayer(const Handle<GameObject>& obj, std::int32_t layer) { SetLayerOnActive(*obj, layer); }

void Utils::AttachClickEventHandler(const Handle<GameObject>& button, std::function<void()> on_click_callback) {
  Handle<EventTrigger> trigger = button->GetComponent<EventTrigger>();
  if (!trigger) trigger = button->AddComponent<EventTrigger>();
  EventDelegate entry;
  entry.callback = std::move(on_click_callback);
  // Appends to the handlers already there: attaching twice leaves two entries in the list.
  trigger->on_click.push_back(std::move(entry));
}

// Needs a ScrollView on the table's parent, as the view is used without a test. The object is
// switched off here and on again by the routine at the end of the frame.
void Utils::RefreshUITable(const Handle<Table>& table) {
  table->Reposition();
  Handle<ScrollView> view = ParentScrollView(table->GetTransform());
  view->ResetPosition();
  ZeroScrollBar(view->VerticalScrollBar());
  table->Object().SetActive(false);
  Instance()->StartRoutine(RefreshTableAfterFrame(table));
}

void Utils::RefreshUIGrid(const Handle<Grid>& grid, bool centeredIfFits) {
  Instance()->StartRoutine(RefreshGridSteps(grid, centeredIfFits));
}

void Utils::RefreshScrollView(const Handle<Transform>& p, std::int32_t wait_frame_count) {
  Instance()->StartRoutine(RefreshScrollViewSteps(p, wait_frame_count));
}

void Utils::SetUITexturePercent(const Handle<TextureWidget>& uitex, float percent) {
  // The scale and the texture window shrink together, so at 0.5 the left half of the image is
  // shown at half width instead of the whole image squeezed.
  uitex->GetTransform().SetLocalScale(Vector3(std::max(percent, kThinnestBar), 1.0f, 1.0f));
  uitex->SetUVRect(Rect{0, 0, percent, 1});
}

void Utils::RefreshGO(const Handle<GameObject>& go) {
  go->SetActive(false);
  // The handle comes in as a parameter, not a capture: the lambda object dies at the end of this
  // statement, while parameters are kept in the coroutine's frame.
  StartRoutine([](Handle<GameObject> target) -> Routine {
    co_await EndOfFrame();
    if (target) target->SetActive(true);  // a list may be destroyed meanwhile
  }(go));
}

Routine Utils::LoadStreamingAsset(std::string path, Ref<LoadAssetResult> result) {
  result->_path = path;
  const Application& app = Engine::Current().App();
  // Only a path with "://" on an Android device needs the request; otherwise the file is read at
  // once, without a wait.
  if (app.Platform() == ePlatform::Android && !app.IsEditor() && IsAddress(path)) {
    co_await RequestStreamingAsset(path, result);
    co_return;
  }
  if (auto bytes = ReadFile(path)) {
    result->_data = std::move(*bytes);
  } else {
    const char* error = std::filesystem::exists(path) ? "the file cannot be read" : "no such file";
    LogError(Format("load streaming asset failed. path: {0}, error: {1}", path, error));
  }
}

void Utils::QuitApplication() { Engine::Current().App().Quit(); }

std::vector<Vector3> Utils::GetCircleItemPositions(std::int32_t objectCount, float circleRadius,
                                                   float startAngleInDegree) {
  std::vector<Vector3> positions;
  // Also guards the division below and the cast, where a negative count would become a huge size.
  if (objectCount <= 0) return positions;
  positions.reserve(static_cast<std::size_t>(objectCount));
  const float step = 360.0f / static_cast<float>(objectCount);
  for (std::int32_t index = 0; index < objectCount; ++index) {
    // The angle falls with each item, so with y up they run clockwise: 4 items, radius 10, start
    // 90 gives (0, 10), (10, 0), (0, -10), (-10, 0).
    const float angle = (startAngleInDegree - step * static_cast<float>(index)) * DegToRad;
    positions.emplace_back(circleRadius * std::cos(angle), circleRadius * std::sin(angle), 0.0f);
  }
  return positions;
}

double Utils::Pow(double a, std::int32_t b) {
  double result = 1;
  for (std::int32_t index = 0; index < b; ++index) result *= a;
  return result;
}

bool Utils::GetRandomizeResult(std::int32_t chance) {
  // Needed because the test below is `<=`: a draw of exactly 0 would let a chance of 0 succeed. A
  // chance of 2500 compares the draw with 0.25.
  if (chance <= 0) return false;
  return Engine::Current().Random().Value() <= static_cast<float>(chance) / kChanceScale;
}

// Adds up the number in blocks of ten, each weighing `plus_every_10` more than the one before: 25
// with 2 gives 10 * 1 + 10 * 3 + 5 * 5 = 65.
std::int32_t Utils::CalculateUnitLvScore(std::int32_t number, std::int32_t plus_every_10) {
  std::int32_t score = 0;
  std::int32_t weight = 1;
  while (number > 0) {
    score += weight * std::min(number, 10);
    if (number >= 10) weight += plus_every_10;
    number -= 10;
  }
  return score;
}

eItemType Utils::GetLingQiTypeFromLingGen(eLingGen lg_type) {
  const auto root = static_cast<std::int32_t>(lg_type);
  // Relies on the numbering of both enums: 2 to 5 map to 6 to 9, and GetLingGenTypeFromLingQi
  // takes the 4 off again. Other values give the fallback.
  if (root >= 2 && root <= 5) return static_cast<eItemType>(root + 4);
  return eItemType::LingQi_Jin;
}

eLingGen Utils::GetLingGenTypeFromLingQi(eItemType lingqi_type) {
  const auto type = static_cast<std::int32_t>(lingqi_type);
  if (type >= 6 && type <= 9) return static_cast<eLingGen>(type - 4);
  return eLingGen::Jin;
}

eDamageType Utils::GetDamageTypeFromWuXing(eUnitWuXingType wuxing) {
  const auto element = static_cast<std::int32_t>(wuxing);
  if (element >= 1 && element <= 5) return static_cast<eDamageType>(element);
  return eDamageType::None;
}

eStateType Utils::GetAttachStateTypeFromDamageType(eDamageType damage_type) {
  const auto type = static_cast<std::int32_t>(damage_type);
  // Damage types 1 to 5 line up with states 11 to 15, so 3 becomes 13; renumbering either enum
  // breaks this.
  if (type >= 1 && type <= 5) return static_cast<eStateType>(type + 10);
  return eStateType::None;
}

eUnitWuXingType Utils::GetUnitWuXingFromLingGen(eLingGen linggen) {
  const auto root = static_cast<std::int32_t>(linggen);
  if (root >= 1 && root <= 5) return static_cast<eUnitWuXingType>(root);
  LogError("invalid linggen type!");
  return static_cast<eUnitWuXingType>(0);
}

}  // namespace brevink
