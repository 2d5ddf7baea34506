// Objects of the scene by their path of names from a root, as scripts and the tour name them.
#pragma once

#include <string_view>

namespace brevink {

class Engine;
class GameObject;

/// The object at a path of names ("Root/Child/Leaf"), the first naming a root object; null when there
/// is none. Of several roots with the first name, the first that holds the rest of the path.
GameObject* FindByPath(const Engine& engine, std::string_view path);

}  // namespace brevink
