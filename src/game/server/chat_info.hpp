// ChatInfo: one line of a chat as the hot-update side shows it: who speaks, with what picture, and
// what is said. The client itself only carries it.
#pragma once

#include <string>

#include "platform/base/ref.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

struct ChatInfo {
  static void Describe(Type<ChatInfo>& type) {
    type.Field("_icon", &ChatInfo::_icon).Field("_name", &ChatInfo::_name).Field("_talk", &ChatInfo::_talk);
  }

  Ref<Texture> _icon;
  std::string _name;
  std::string _talk;
};

}  // namespace brevink
