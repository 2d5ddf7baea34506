// Badges (red points): each badge names a node of one tree by a path such as "quest" or "skin/12";
// game code sets counts on nodes, and a badge shows its node's own count plus everything below it,
// so that a badge on a menu button lights up when any entry inside the menu does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"

namespace brevink {

class Label;
class RedPoint;

/// One node of the badge tree. Nodes are never removed.
class RedPointNode {
 public:
  int32_t _count = 0;      // this node's own count
  int32_t _sub_count = 0;  // the sum of the own counts below it, as last re-summed
  std::string _name;       // one path segment
  std::vector<Handle<RedPoint>> _red_points;
  RedPointNode* _parent = nullptr;  // owned by the parent; null for the root
  std::vector<std::unique_ptr<RedPointNode>> _children;

  /// The first child named `name`, or null.
  RedPointNode* FindChild(std::string_view name) const;
  /// The own counts of every node below this one, at every depth.
  int32_t SumBelow() const;
  /// Refreshes the badges registered here whose objects still exist, in registration order.
  void Refresh();
};

class RedPointManager : public Singleton<RedPointManager> {
 public:
  static void Describe(Type<RedPointManager>& type);

  void SetCount(std::string_view node_path, int32_t count);
  /// SetCount with 1 or 0.
  void SetVisible(std::string_view node_path, bool visible);
  /// Zeroes own count and sub-count on the node and below it, then re-sums its ancestors.
  void ClearChildCount(std::string_view parent_node_path);
  void Register(const Handle<RedPoint>& red_point);
  void Unregister(const Handle<RedPoint>& red_point);

  /// False for an empty path, after logging the error.
  static bool CheckNodePath(std::string_view node_path);

  /// The node of a path, or null; for readers and tests.
  RedPointNode* FindNode(std::string_view node_path) const;

 private:
  RedPointNode* CreateNode(std::string_view node_path);
  /// From the node's parent up to, not including, the root: sub-counts summed afresh and badges refreshed.
  void ResumAncestors(RedPointNode& node);
  static void ClearBelow(RedPointNode& node);

  std::unique_ptr<RedPointNode> _root_node = std::make_unique<RedPointNode>();
};

/// A badge widget: active exactly when its node's total is above zero.
class RedPoint : public Component {
 public:
  static void Describe(Type<RedPoint>& type);

  /// Takes effect only before the component starts.
  void Setup(std::string node_path);
  virtual void Refresh(const RedPointNode& data);

  void Start() override;
  void OnDestroy() override;

  const std::string& NodePath() const { return _node_path; }

  std::string _node_path;
  Handle<Label> _count_lb;  // optional

 private:
  Handle<RedPointManager> _manager;
};

}  // namespace brevink
