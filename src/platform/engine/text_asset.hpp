// TextAsset: a file of text or bytes in the content folder (".txt", ".csv", ".bytes"), loaded whole.
#pragma once

#include <string>

#include "platform/base/bytes.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Resources;

class TextAsset : public Asset {
 public:
  TextAsset() = default;
  explicit TextAsset(Bytes bytes) : _bytes(std::move(bytes)) {}

  const Bytes& GetBytes() const { return _bytes; }
  std::string Text() const { return ToText(_bytes); }

  /// Makes `Resources::Load<TextAsset>` read these files.
  static void RegisterLoader(Resources& resources);

 private:
  Bytes _bytes;
};

}  // namespace brevink
