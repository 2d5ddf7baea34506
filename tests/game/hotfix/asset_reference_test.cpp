/*
 * Sends a button message by name to an object with an AssetReference component and checks that the
 * text reaches the delegate set on it.
 */
#include "game/hotfix/asset_reference.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class SampleDlgAssetRef : public AssetReference {
 public:
  // Naming the base here ties the sample to AssetReference, whose message handler it uses without
  // adding one.
  static void Describe(Type<SampleDlgAssetRef>& type) { type.Base<AssetReference>(); }
};

class AssetReferenceTest : public EngineFixture {};

TEST_F(AssetReferenceTest, AButtonMessageReachesTheModulesAction) {
  Handle<GameObject> dialog = engine.CreateObject("SampleDlg");
  Handle<SampleDlgAssetRef> asset_ref = dialog->AddComponent<SampleDlgAssetRef>();
  // No delegate is set yet, so this message must be dropped without a fault; "OnClickClose" does
  // not appear in the list checked below.
  dialog->SendMessage("OnUIButtonMessage", "OnClickClose", eSendMessage::DontRequireReceiver);

  std::vector<std::string> received;
  asset_ref->_on_ui_button_message =
      Delegate<void(std::string)>::Keyed([&received](std::string name) { received.push_back(std::move(name)); });
  dialog->SendMessage("OnUIButtonMessage", "OnClickOk", eSendMessage::DontRequireReceiver);
  EXPECT_EQ(received, std::vector<std::string>{"OnClickOk"});
}

}  // namespace
}  // namespace brevink
