// ModuleDefine: one dialog module recorded at start-up for the hot-update side, which drives each
// dialog object through the class named here.
#pragma once

#include <string>

#include "game/hotfix/asset_reference.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

struct ModuleDefine {
  static void Describe(Type<ModuleDefine>& type) {
    type.Field("_name", &ModuleDefine::_name)
        .Field("_type_full_name", &ModuleDefine::_type_full_name)
        .Field("_asset_reference", &ModuleDefine::_asset_reference);
  }

  std::string _name;                        // the dialog template's name
  std::string _type_full_name;              // "HotFix_Project." + name + "Module"
  Handle<AssetReference> _asset_reference;  // empty when the dialog object has none
};

}  // namespace brevink
