/*
 * Registers a loader that reads a whole file and moves its bytes, unconverted, into a new
 * TextAsset.
 */
#include "platform/engine/text_asset.hpp"

#include "platform/base/files.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {

void TextAsset::RegisterLoader(Resources& resources) {
  resources.RegisterLoader(typeid(TextAsset), {".txt", ".csv", ".bytes"},
                           [](const std::filesystem::path& file, std::string_view) -> std::shared_ptr<Asset> {
                             auto bytes = ReadFile(file);
                             // Without a result from ReadFile the loader gives null, not an empty
                             // asset.
                             if (!bytes) return nullptr;
                             return std::make_shared<TextAsset>(std::move(*bytes));
                           });
}

}  // namespace brevink
