/*
 * Keeps a tree of counts and shows them on badges. SetCount finds or makes the node of a path,
 * stores the count, refreshes that node's badges and then re-sums the nodes above it, so a change
 * climbs from the entry to its menus. Badges join their node in Start and leave it in OnDestroy,
 * and are drawn from the node's own count plus the sum below it.
 */
#include "game/ui/red_point.hpp"

#include <algorithm>

#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr int32_t kMostShownCount = 99;

}  // namespace

RedPointNode* RedPointNode::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  return nullptr;
}

int32_t RedPointNode::SumBelow() const {
  int32_t sum = 0;
  // Adds own counts at each depth and never the stored _sub_count, so the result does not depend
  // on which nodes were re-summed first.
  for (const auto& child : _children) sum += child->_count + child->SumBelow();  // wraps like the counts
  return sum;
}

void RedPointNode::Refresh() {
  // A badge's refresh may register or destroy badges: walk a copy.
  const auto badges = _red_points;
  for (const auto& badge : badges) {
    if (badge) badge->Refresh(*this);
  }
}

void RedPointManager::Describe(Type<RedPointManager>& type) { type.Base<Component>(); }
BREVINK_TYPE(RedPointManager)

bool RedPointManager::CheckNodePath(std::string_view node_path) {
  if (!node_path.empty()) return true;
  LogError("invalid red point node path: " + std::string(node_path));
  return false;
}

RedPointNode* RedPointManager::FindNode(std::string_view node_path) const {
  RedPointNode* node = _root_node.get();
  for (const auto& segment : Split(node_path, '/')) {
    node = node->FindChild(segment);
    if (!node) return nullptr;
  }
  return node;
}

// Makes whichever segments are missing: "skin/12" on an empty tree creates "skin" and then "12"
// under it. Nodes are held by unique_ptr, so growing a child list does not move them and the raw
// parent pointers stay valid.
RedPointNode* RedPointManager::CreateNode(std::string_view node_path) {
  RedPointNode* node = _root_node.get();
  for (const auto& segment : Split(node_path, '/')) {
    RedPointNode* child = node->FindChild(segment);
    if (!child) {
      auto made = std::make_unique<RedPointNode>();
      made->_name = segment;
      made->_parent = node;
      child = made.get();
      node->_children.push_back(std::move(made));
    }
    node = child;
  }
  return node;
}

void RedPointManager::SetCount(std::string_view node_path, int32_t count) {
  if (!CheckNodePath(node_path)) return;
  RedPointNode* node = FindNode(node_path);
  // An unchanged count ends here without refreshing badges. A path not seen before goes on even
  // with a count of 0, and gets its node.
  if (node && node->_count == count) return;
  if (!node) node = CreateNode(node_path);
  node->_count = count;
  // The node's own _sub_count is unaffected by its own count; just the sums above it need work.
  node->Refresh();
  ResumAncestors(*node);
}

void RedPointManager::SetVisible(std::string_view node_path, bool visible) { SetCount(node_path, visible ? 1 : 0); }

void RedPointManager::ClearChildCount(std::string_view parent_node_path) {
  if (!CheckNodePath(parent_node_path)) return;
  RedPointNode* node = FindNode(parent_node_path);
  if (!node) return;
  ClearBelow(*node);
  // The ancestors' sums held the cleared counts: sum them again, as SetCount does.
  ResumAncestors(*node);
}

void RedPointManager::ClearBelow(RedPointNode& node) {
  node._count = 0;
  node._sub_count = 0;
  node.Refresh();
  for (const auto& child : node._children) ClearBelow(*child);
}

void RedPointManager::ResumAncestors(RedPointNode& node) {
  // The loop stops at the root, the one node without a parent, so the root holds no sum. Setting
  // "skin/12" to 3 gives "skin" a _sub_count of 3 and ends.
  for (RedPointNode* up = node._parent; up && up->_parent; up = up->_parent) {
    up->_sub_count = up->SumBelow();
    up->Refresh();
  }
}

void RedPointManager::Register(const Handle<RedPoint>& red_point) {
  if (!CheckNodePath(red_point->NodePath())) return;
  // Creating the node lets a badge start before any count is set for its path; the refresh below
  // covers the other order, when the count came first.
  RedPointNode* node = CreateNode(red_point->NodePath());
  if (std::find(node->_red_points.begin(), node->_red_points.end(), red_point) != node->_red_points.end()) return;
  node->_red_points.push_back(red_point);
  node->Refresh();
}

void RedPointManager::Unregister(const Handle<RedPoint>& red_point) {
  // Runs during the badge's destruction, hence the unchecked access. The node is looked up by path
  // again, so the path must still be the one used in Register.
  RedPointNode* node = FindNode(red_point.Unchecked()->NodePath());
  if (node) std::erase(node->_red_points, red_point);
}

void RedPoint::Describe(Type<RedPoint>& type) {
  type.Base<Component>().Field("_node_path", &RedPoint::_node_path).Field("_count_lb", &RedPoint::_count_lb);
}
BREVINK_TYPE(RedPoint)

void RedPoint::Setup(std::string node_path) {
  // Once started, the badge is registered under its path; changing it then would leave the handle
  // behind in the old node.
  if (!Started()) _node_path = std::move(node_path);
}

void RedPoint::Refresh(const RedPointNode& data) {
  const int32_t n = data._count + data._sub_count;
  // With 2 of its own and 3 below, the badge is active and reads "5"; a total of 100 reads "99+".
  Object().SetActive(n > 0);
  if (!_count_lb) return;
  if (n <= 0) {
    _count_lb->SetText("");
  } else if (n <= kMostShownCount) {
    _count_lb->SetText(std::to_string(n));
  } else {
    _count_lb->SetText("99+");
  }
}

void RedPoint::Start() {
  _manager = RedPointManager::Instance();
  if (_manager) _manager->Register(Handle<RedPoint>(this));
}

void RedPoint::OnDestroy() {
  if (_manager) _manager->Unregister(Handle<RedPoint>(this));
}

}  // namespace brevink
