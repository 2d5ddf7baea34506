/*
 * Checks that widgets described in JSON templates work once they are loaded and copied. A test
 * writes a template into a temporary folder, loads it through Resources, instantiates it and taps
 * the copy through a UICamera. The tap has to pass from the collider to the button and on to its
 * handler, which shows that the references named in the file were resolved.
 */
#include <gtest/gtest.h>

#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// A dialog whose close button names its handler in the template.
class DialogStub : public Component {
 public:
  // Registers the method under the name that the template's "method" entry uses; the two strings
  // must match.
  static void Describe(Type<DialogStub>& type) { type.Method("OnClickClose", &DialogStub::OnClickClose); }
  // Keeps the object that was clicked, so a test can tell both that the handler ran and on which
  // dialog.
  void OnClickClose(Handle<GameObject> sender) { closed_by = sender; }
  Handle<GameObject> closed_by;
};
BREVINK_TYPE(DialogStub)

class WidgetTemplateTest : public EngineFixture {
 protected:
  // Templates are then named relative to this folder and without the extension: "Ui/Dialog" is
  // Ui/Dialog.json.
  WidgetTemplateTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(WidgetTemplateTest, TemplateWidgetsLoadWithNamedHandlersAndInactiveLabelsMeasure) {
  // The button's target "dialog" refers to the "id" at the top of the template. Title is inactive
  // from the start, so its label has to be measured without ever having been active.
  folder.Write("Ui/Dialog.json", R"({
    "name": "Dialog", "id": "dialog",
    "components": [{"type": "Panel", "_depth": 3, "_clipping": "SoftClip", "_clip_region": [0, 0, 400, 300]},
                   {"type": "DialogStub"}],
    "children": [
      {"name": "Close", "position": [100, 0, 0],
       "components": [{"type": "Widget", "_width": 40, "_height": 40},
                      {"type": "BoxCollider", "_size": [40, 40, 0]},
                      {"type": "Button", "_on_click": [{"target": "dialog", "method": "OnClickClose"}]}]},
      {"name": "Title", "active": false,
       "components": [{"type": "Label", "_text": "[ffcc00]Bag[-]", "_font_size": 30, "_overflow": "ResizeFreely"}]}
    ]})");
  auto dialog = engine.Service<Resources>().LoadTemplate("Ui/Dialog");
  ASSERT_TRUE(dialog);
  auto copy = engine.Instantiate(*dialog);
  EXPECT_EQ(copy->GetComponent<Panel>()->Clipping(), eClipping::SoftClip);
  auto title = copy->Transform().Find("Title")->Object().GetComponent<Label>();
  // The tags are not printed, which leaves three letters of 15 at font size 30.
  EXPECT_EQ(title->PrintedSize(), (Vector2{45, 30}));

  // Close lies at (100, 0) with a 40 × 40 collider that covers x from 80 to 120 and y from -20 to
  // 20, so the tap hits it off centre.
  engine.CreateObject("ui camera")->AddComponent<UICamera>()->Tap({110, 5});
  auto close = copy->Transform().Find("Close")->Object().Self();
  EXPECT_EQ(copy->GetComponent<DialogStub>()->closed_by, close);
  EXPECT_FALSE(dialog->GetComponent<DialogStub>()->closed_by) << "the copy's button calls the copy's dialog";
}

TEST_F(WidgetTemplateTest, AWidgetThatSizesItsHitAreaFitsItsColliderToTheSizeItWasLoadedWith) {
  // The collider is given no size here. It has to take 400 × 200 from the widget, and that from
  // the loaded values, as nothing sets the dimensions afterwards.
  folder.Write("Ui/Panel.json", R"({
    "name": "Panel", "components": [{"type": "Panel"}],
    "children": [
      {"name": "Bg", "components": [{"type": "Widget", "_width": 400, "_height": 200, "_auto_resize_hit_area": true},
                                    {"type": "BoxCollider"}, {"type": "Button"}]}
    ]})");
  auto copy = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Ui/Panel"));
  int clicks = 0;
  copy->Transform().Find("Bg")->Object().GetComponent<Button>()->AddOnClick([&] { ++clicks; });
  UICamera& camera = *engine.CreateObject("ui camera")->AddComponent<UICamera>();
  camera.Tap({150, 80});  // far from the centre, inside the widget
  // The hit area reaches 200 sideways and 100 up and down from the centre, so this tap is just
  // inside the lower left corner. The last one, at x = 210, is just outside and must not count.
  camera.Tap({-190, -90});
  EXPECT_EQ(clicks, 2);
  camera.Tap({210, 0});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace brevink
