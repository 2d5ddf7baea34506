/*
 * Ties each dialog to the record that holds its template's references. The first test goes through
 * all dialog descriptions and looks up the record type by name. The second loads a JSON template,
 * instantiates it and checks that the record's fields point at the right objects and that it can
 * also be found through its base type.
 */
#include "game/ui/dialogs/asset_refs.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

TEST(DialogAssetRefs, EveryDialogTemplateHasAReferenceRecordNamedAfterItsDialog) {
  const TypeInfo& reference = TypeOf<AssetReference>();
  for (const DialogDescription& dialog : AllDialogs()) {
    const std::string record = std::string(dialog.name) + "AssetRef";
    const TypeInfo* type = TypeRegistry::Instance().Find(record);
    // Fatal, because the checks below read through type.
    ASSERT_NE(type, nullptr) << record;
    EXPECT_TRUE(type->IsA(reference)) << record;
    // Without this factory a template could not create the component from its type name.
    EXPECT_TRUE(type->create_component) << record;
  }
}

class DialogAssetRefTemplateTest : public EngineFixture {
 protected:
  // Members are constructed before the constructor body runs, so the folder already exists when
  // its path is passed on.
  DialogAssetRefTemplateTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(DialogAssetRefTemplateTest, TheFlyingToolForgeRecordIsTheFreeForgeRecordWithItsMainMaterial) {
  folder.Write("Dlg/LianQiFeiXingDlg.json", R"({
    "name": "LianQiFeiXingDlg", "id": "dlg",
    "components": [{"type": "LianQiFeiXingDlgAssetRef",
                    "_zhucai_count_lb": "count", "_zhucai_icon": "icon", "_zhucai_bg_in": "bg"}],
    "children": [
      {"name": "Count", "id": "count", "components": [{"type": "Label"}]},
      {"name": "Icon", "id": "icon", "children": [{"name": "BgIn", "id": "bg"}]}
    ]})");
  Handle<GameObject> dialog = engine.Service<Resources>().LoadTemplate("Dlg/LianQiFeiXingDlg");
  ASSERT_TRUE(dialog);
  // The checks run on a copy, whose references must lead to the copy's own children and not back
  // into the template.
  Handle<GameObject> copy = engine.Instantiate(*dialog);
  Handle<LianQiFreeDlgAssetRef> free_forge = copy->GetComponent<LianQiFreeDlgAssetRef>();
  ASSERT_TRUE(free_forge) << "the flying-tool forge's record serves where the free forge's is asked for";
  Handle<LianQiFeiXingDlgAssetRef> record = copy->GetComponent<LianQiFeiXingDlgAssetRef>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->_zhucai_count_lb, copy->Transform().Find("Count")->Object().GetComponent<Label>());
  Transform* icon = copy->Transform().Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(record->_zhucai_icon, icon->Object().Self());
  // BgIn lies one level deeper, under Icon, so ids are resolved through the whole tree.
  EXPECT_EQ(record->_zhucai_bg_in, icon->Find("BgIn")->Object().Self());
}

}  // namespace
}  // namespace brevink
