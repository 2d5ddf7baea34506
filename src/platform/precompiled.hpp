// Headers that nearly every source file includes, compiled once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <boost/json.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
