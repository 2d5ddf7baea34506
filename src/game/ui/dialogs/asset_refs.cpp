/*
 * Describes each asset-reference record to the type system and registers it during static
 * initialization. The plain records get both steps from one macro list, so a name added there
 * needs no further code here; the two forging records are written out by hand.
 */
#include "game/ui/dialogs/asset_refs.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

#define BREVINK_DESCRIBE_PLAIN_ASSET_REF_(Record) \
  void Record::Describe(Type<Record>& type) { type.Base<AssetReference>(); }
BREVINK_PLAIN_ASSET_REFS(BREVINK_DESCRIBE_PLAIN_ASSET_REF_)
#undef BREVINK_DESCRIBE_PLAIN_ASSET_REF_

void LianQiFreeDlgAssetRef::Describe(Type<LianQiFreeDlgAssetRef>& type) { type.Base<AssetReference>(); }

void LianQiFeiXingDlgAssetRef::Describe(Type<LianQiFeiXingDlgAssetRef>& type) {
  // The base is the free forging record, not AssetReference directly, matching the C++
  // inheritance.
  type.Base<LianQiFreeDlgAssetRef>()
      .Field("_zhucai_count_lb", &LianQiFeiXingDlgAssetRef::_zhucai_count_lb)
      .Field("_zhucai_icon", &LianQiFeiXingDlgAssetRef::_zhucai_icon)
      .Field("_zhucai_bg_in", &LianQiFeiXingDlgAssetRef::_zhucai_bg_in);
}

namespace {

#define BREVINK_REGISTER_PLAIN_ASSET_REF_(Record) RegisterType<Record>(),
// Comma operators chain the calls from left to right; the bool exists just to run them.
[[maybe_unused]] const bool kRegistered =
    (BREVINK_PLAIN_ASSET_REFS(BREVINK_REGISTER_PLAIN_ASSET_REF_) RegisterType<LianQiFreeDlgAssetRef>(),
     RegisterType<LianQiFeiXingDlgAssetRef>());
#undef BREVINK_REGISTER_PLAIN_ASSET_REF_

}  // namespace

}  // namespace brevink
