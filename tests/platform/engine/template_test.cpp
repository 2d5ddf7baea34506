/*
 * Exercises templates from JSON text to live objects: inheritance through "base", nested
 * templates, how references are resolved and remapped in copies, and the errors for broken files.
 * Each test writes small files to a temporary folder, loads them through Resources and inspects
 * either the prototype itself or a copy made by Instantiate. The Chest component stands in for
 * game code, with one field for each kind of value under test. Further tests cover text files,
 * paths that lead out of the root, and references that are filled or copied without any template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/text_asset.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// A plain struct inside a component's list. Its own Describe lets the loader go into it, and
// errors name such a field by its path, as in "_loot.count".
struct Loot {
  std::string item;
  int count = 0;
  static void Describe(Type<Loot>& type) { type.Field("item", &Loot::item).Field("count", &Loot::count); }
};

// The values have a gap, so a member's number differs from its position. Templates give the
// member's name, as in "Gold".
BREVINK_ENUM(eChestKind, Wood = 1, Gold = 5)

class Chest : public Component {
 public:
  eChestKind _kind = eChestKind::Wood;
  Handle<Transform> _lid;
  Handle<GameObject> _spark_template;
  std::vector<Loot> _loot;
  float _delay = 1.5f;
  // Tells whether the loot was already there when Awake ran. It stays false on a prototype, which
  // lets one flag prove two rules.
  bool awake_saw_loot = false;
  std::string opened_by;

  void Awake() override { awake_saw_loot = !_loot.empty(); }
  void OnClick(std::string text) { opened_by = text; }
  static void Describe(Type<Chest>& type) {
    // The names given here are the keys a template may use and the messages the component answers.
    // awake_saw_loot and opened_by are left out, so they are run-time state that no template can
    // set; an unregistered key is refused with "no such field".
    type.Field("_lid", &Chest::_lid)
        .Field("_spark_template", &Chest::_spark_template)
        .Field("_loot", &Chest::_loot)
        .Field("_delay", &Chest::_delay)
        .Field("_kind", &Chest::_kind)
        .Method("OnClick", &Chest::OnClick);
  }
};
BREVINK_TYPE(Chest)

class TemplateTest : public EngineFixture {
 protected:
  TemplateTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(TemplateTest, TemplateBaseIsOverriddenAndCopiesRemapInnerReferences) {
  folder.Write("Fx/Spark.json", R"({"name": "Spark"})");
  // Two kinds of reference: "lid" is the id of an object in this template, while "@Fx/Spark" is
  // the path of another template.
  folder.Write("Map/BaseChest.json", R"({
    "name": "Chest", "components": [{"type": "Chest", "_lid": "lid", "_delay": 2,
                                      "_spark_template": "@Fx/Spark", "_loot": [{"item": "gold", "count": 3}]}],
    "children": [{"name": "Lid", "id": "lid", "position": [0, 1, 0]}]})");
  // Only what is named here changes. _delay goes from 2 to 4 and _kind from Wood to Gold, while
  // _lid, _loot and _spark_template come from the base's Chest; the components merge by type
  // instead of adding a second Chest.
  folder.Write("Map/BigChest.json", R"({
    "base": "Map/BaseChest", "scale": [2, 2, 2],
    "components": [{"type": "Chest", "_delay": 4, "_kind": "Gold"}]})");

  auto prototype = engine.Service<Resources>().LoadTemplate("Map/BigChest");
  ASSERT_TRUE(prototype);
  auto template_chest = prototype->GetComponent<Chest>();
  ASSERT_TRUE(template_chest);  // readable before any copy exists
  EXPECT_FLOAT_EQ(template_chest->_delay, 4);
  EXPECT_EQ(template_chest->_kind, eChestKind::Gold);
  EXPECT_FALSE(template_chest->awake_saw_loot);  // prototypes never wake

  auto copy = engine.Instantiate(*prototype);
  auto chest = copy->GetComponent<Chest>();
  EXPECT_TRUE(chest->awake_saw_loot);  // fields are set before Awake
  // The reference was set to the prototype's lid, so the copy has to be pointed at its own child.
  // Otherwise moving one chest's lid would move the prototype's.
  EXPECT_EQ(chest->_lid.Get(), copy->Transform().Find("Lid"));
  EXPECT_NE(chest->_lid.Get(), template_chest->_lid.Get());
  EXPECT_EQ(chest->_spark_template, template_chest->_spark_template);  // assets stay shared
  ASSERT_EQ(chest->_loot.size(), 1u);
  EXPECT_EQ(chest->_loot[0].count, 3);
  EXPECT_FLOAT_EQ(copy->Transform().LossyScale().x, 2);

  copy->SendMessage("OnClick", "hero");
  EXPECT_EQ(chest->opened_by, "hero");
}

TEST_F(TemplateTest, ATemplatePlacedInsideAnotherKeepsItsOwnNames) {
  // Guard and host both call their root "root" and have a child "Lid"; two guards share every name.
  folder.Write("Map/Guard.json", R"({
    "name": "Guard", "id": "root", "components": [{"type": "Chest", "_lid": "Lid", "_spark_template": "root"}],
    "children": [{"name": "Lid", "id": "lid"}]})");
  // Placing guard A replaces its id "root" with "guard_a" for the host, and its Chest gets a new
  // _delay. Inside the guard "root" must still mean the guard. Guard B has no id of its own here,
  // so nothing but its scope tells its names from those of A and the host.
  folder.Write("Map/Camp.json", R"({
    "name": "Camp", "id": "root", "components": [{"type": "Chest", "_lid": "guard_a", "_spark_template": "root"}],
    "children": [{"name": "Lid"},
                 {"name": "A", "id": "guard_a", "base": "Map/Guard", "components": [{"type": "Chest", "_delay": 3}]},
                 {"name": "B", "base": "Map/Guard"},
                 {"name": "Probe", "components": [{"type": "Chest", "_lid": "B/Lid"}]}]})");

  auto camp = engine.Service<Resources>().LoadTemplate("Map/Camp");
  ASSERT_TRUE(camp);
  auto copy = engine.Instantiate(*camp);
  Transform* guard_a = copy->Transform().Find("A");
  Transform* guard_b = copy->Transform().Find("B");
  ASSERT_TRUE(guard_a && guard_b);
  auto host = copy->GetComponent<Chest>();
  EXPECT_EQ(host->_lid.Get(), guard_a);  // the id given where the guard is placed
  EXPECT_EQ(host->_spark_template.Get(), copy.Get());
  // All three Lid objects bear the same name, so comparing addresses is what shows a reference
  // that landed on the host's lid or on the other guard's.
  for (Transform* guard : {guard_a, guard_b}) {
    auto chest = guard->Object().GetComponent<Chest>();
    EXPECT_EQ(chest->_lid.Get(), guard->Find("Lid")) << guard->Object().Name();
    EXPECT_EQ(chest->_spark_template.Get(), &guard->Object()) << guard->Object().Name();
  }
  EXPECT_FLOAT_EQ(guard_a->Object().GetComponent<Chest>()->_delay, 3);
  auto probe = copy->Transform().Find("Probe")->Object().GetComponent<Chest>();
  EXPECT_EQ(probe->_lid.Get(), guard_b->Find("Lid"));  // a path from the host's root reaches inside
}

TEST_F(TemplateTest, AnInnerIdIsSeenFromOutsideWhileItIsTheOnlyOne) {
  folder.Write("UI/Item.json", R"({"name": "Item", "id": "item", "children": [{"name": "Icon", "id": "item_icon"}]})");
  // The ids "item" and "item_icon" are declared in UI/Item, two levels below the Chest that uses
  // them, and the host has no such ids itself.
  folder.Write("UI/Shop.json", R"({
    "name": "Shop", "components": [{"type": "Chest", "_lid": "item_icon", "_spark_template": "item"}],
    "children": [{"name": "Cell", "children": [{"name": "Item", "base": "UI/Item"}]}]})");
  auto shop = engine.Service<Resources>().LoadTemplate("UI/Shop");
  ASSERT_TRUE(shop);
  auto chest = shop->GetComponent<Chest>();
  // Read from the prototype, so references are already resolved by loading and don't wait for a
  // copy.
  EXPECT_EQ(chest->_lid.Get(), shop->Transform().Find("Cell/Item/Icon"));
  EXPECT_EQ(chest->_spark_template.Get(), &shop->Transform().Find("Cell/Item")->Object());

  // Now "item_icon" exists twice. Taking either would be arbitrary, so the reference counts as not
  // found and the whole template is refused.
  folder.Write("UI/TwoShops.json", R"({
    "name": "Shop", "components": [{"type": "Chest", "_lid": "item_icon"}],
    "children": [{"name": "One", "base": "UI/Item"}, {"name": "Two", "base": "UI/Item"}]})");
  EXPECT_FALSE(engine.Service<Resources>().LoadTemplate("UI/TwoShops"));
  // One fault must give one message, and the next line needs an entry to read.
  ASSERT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_NE(log.Entries().back().text.find("no object \"item_icon\""), std::string::npos) << log.Entries().back().text;
  log.Clear();
}

TEST_F(TemplateTest, TemplatesThatContainEachOtherAreRefusedWithAnError) {
  // Two shapes of cycle: A and B hold each other as children, and Self is its own base. Without a
  // check, loading either would never end.
  folder.Write("Loop/A.json", R"({"name": "A", "children": [{"name": "B", "base": "Loop/B"}]})");
  folder.Write("Loop/B.json", R"({"name": "B", "children": [{"name": "A", "base": "Loop/A"}]})");
  folder.Write("Loop/Self.json", R"({"name": "Self", "base": "Loop/Self"})");
  for (const char* path : {"Loop/A", "Loop/Self"}) {
    EXPECT_FALSE(engine.Service<Resources>().LoadTemplate(path));
    ASSERT_EQ(log.Count(eLogLevel::Error), 1) << path;
    EXPECT_NE(log.Entries().back().text.find("cycle"), std::string::npos) << log.Entries().back().text;
    log.Clear();
  }
  // A refused template must not leave half-built objects among the engine's roots.
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(TemplateTest, BrokenTemplatesNameTheFileObjectAndField) {
  // A template's text and a part of the message it must cause.
  struct Case {
    const char* json;
    const char* expected;
  };
  // Each text fails at a different point: parsing, finding the type, finding the field, reading a
  // number, resolving a reference, reading a whole number (1.5 is no count), and looking up an
  // enum member. The third puts the fault in a child, to show that the message gives the object's
  // path, "A/B".
  const Case cases[] = {
      {R"({"name": "A", )", "broken JSON"},
      {R"({"name": "A", "components": [{"type": "NoSuchType"}]})", "unknown component type"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Chest", "_size": 1}]}]})",
       "object \"A/B\", field \"_size\": no such field"},
      {R"({"name": "A", "components": [{"type": "Chest", "_delay": "slow"}]})", "field \"_delay\": expected a number"},
      {R"({"name": "A", "components": [{"type": "Chest", "_lid": "nowhere"}]})", "no object \"nowhere\""},
      {R"({"name": "A", "components": [{"type": "Chest", "_loot": [{"count": 1.5}]}]})", "_loot.count"},
      {R"({"name": "A", "components": [{"type": "Chest", "_kind": "Silver"}]})", "unknown member \"Silver\""},
  };
  int index = 0;
  for (const Case& test : cases) {
    // Each case has a path of its own, Bad/T0 to Bad/T6, so finding the path in the message proves
    // that it names the right file.
    const std::string path = "Bad/T" + std::to_string(index++);
    folder.Write(path + ".json", test.json);
    EXPECT_FALSE(engine.Service<Resources>().LoadTemplate(path));
    ASSERT_EQ(log.Count(eLogLevel::Error), 1) << test.json;
    EXPECT_NE(log.Entries().back().text.find(test.expected), std::string::npos) << log.Entries().back().text;
    EXPECT_NE(log.Entries().back().text.find(path), std::string::npos);
    log.Clear();
  }
  EXPECT_TRUE(engine.Roots().empty());
}

TEST_F(TemplateTest, TextFilesLoadByPathWithoutExtensionAndStayCached) {
  folder.Write("Data/Names.csv", "a,b\n");
  auto& resources = engine.Service<Resources>();
  auto names = resources.Load<TextAsset>("Data/Names");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->Text(), "a,b\n");
  // Handles compare equal only when they lead to the same object, so the second load came from the
  // cache.
  EXPECT_EQ(resources.Load<TextAsset>("Data/Names"), names);
  EXPECT_FALSE(resources.Load<TextAsset>("Data/Missing"));
  EXPECT_EQ(resources.LoadAll<TextAsset>("Data").size(), 1u);
}

TEST_F(TemplateTest, MissingOrEscapingPathsGiveNothing) {
  EXPECT_FALSE(engine.Service<Resources>().LoadTemplate("Nope/Missing"));
  EXPECT_FALSE(engine.Service<Resources>().LoadTemplate("../outside"));
  EXPECT_FALSE(engine.Service<Resources>().LoadTemplate("Icons/a:b|c"));
  // A path that leads nowhere is an ordinary answer, so nothing is logged. A file that exists but
  // is broken does log an error.
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(TemplateTest, FilesThatExistOutsideTheFolderAreRefusedAndInsideOnesFoundByAnySpelling) {
  // This file lies beside Content, which becomes the root below. It really exists, so the refusals
  // can't be explained by a missing file.
  folder.Write("Outside.csv", "secret\n");
  folder.Write("Content/Data/Names.csv", "a,b\n");
  // The link's own path is inside the root; only following it shows that its target is not.
  std::filesystem::create_symlink(folder.Path() / "Outside.csv", folder.Path() / "Content" / "Link.csv");
  auto& resources = engine.Service<Resources>();
  resources.SetRoot(folder.Path() / "Content");
  EXPECT_FALSE(resources.Load<TextAsset>("../Outside"));
  // Joining a folder with an absolute path yields the absolute path alone, so a plain join would
  // walk straight out of the root.
  EXPECT_FALSE(resources.Load<TextAsset>((folder.Path() / "Outside").string()));
  EXPECT_FALSE(resources.Load<TextAsset>("Link")) << "a link inside that leads outside";
  // The same file as "Data/Names", once the dot and the doubled slash are normalised.
  auto names = resources.Load<TextAsset>("./Data//Names");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->Text(), "a,b\n");
  EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
}  // namespace brevink

#include "support/fill.hpp"

namespace brevink {
namespace {

TEST_F(TemplateTest, FillingGivesOnlyEmptyReferencesAnObject) {
  auto object = engine.CreateObject("chest");
  auto kept = engine.CreateObject("kept");
  auto chest = object->AddComponent<Chest>();
  // One reference is set and the other, _lid, is left empty, so a single call shows both outcomes.
  chest->_spark_template = kept;
  FillUnsetReferences(*chest);
  ASSERT_TRUE(chest->_lid);
  // The new object takes the field's name and becomes a child of the component's object.
  EXPECT_EQ(chest->_lid->Object().Name(), "_lid");
  EXPECT_EQ(chest->_lid->Parent().Get(), &object->Transform());
  EXPECT_EQ(chest->_spark_template, kept);
}

TEST_F(TemplateTest, EveryReferenceInAWideCopyLandsOnItsOwnPartAndOutsideOnesStayShared) {
  // A ring of children, each pointing at the next one's transform and at an object outside the copy.
  Handle<GameObject> outside = engine.CreateObject("Outside");
  Handle<GameObject> ring = engine.CreateObject("Ring");
  constexpr int kParts = 40;
  std::vector<Handle<Chest>> originals;
  for (int part = 0; part < kParts; ++part) {
    Handle<GameObject> child = engine.CreateObject("Part" + std::to_string(part), &ring->Transform());
    originals.push_back(child->AddComponent<Chest>());
    originals.back()->_spark_template = outside;
  }
  // A second pass, because a part may point at one that comes later: all must exist first. The
  // last wraps round, as (39 + 1) % 40 = 0.
  for (int part = 0; part < kParts; ++part) {
    const auto next = static_cast<std::size_t>((part + 1) % kParts);
    originals[static_cast<std::size_t>(part)]->_lid = Handle<Transform>(&originals[next]->Object().Transform());
  }

  Handle<GameObject> copy = engine.Instantiate(*ring);
  for (int part = 0; part < kParts; ++part) {
    Handle<Chest> chest = copy->Transform().Child(part).Object().GetComponent<Chest>();
    ASSERT_TRUE(chest);
    // With 40 targets, a remap that mixes up two parts shows here, and the index tells which one.
    EXPECT_EQ(chest->_lid.Get(), &copy->Transform().Child((part + 1) % kParts)) << part;
    EXPECT_EQ(chest->_spark_template, outside) << part;
  }

  // A later copy that points into the first original keeps pointing there, not at the first copy.
  Handle<GameObject> pointer = engine.CreateObject("Pointer");
  pointer->AddComponent<Chest>()->_lid = Handle<Transform>(&ring->Transform().Child(0));
  // Only Pointer is being copied, so Ring's child lies outside the copy and stays as it is,
  // although Ring was itself copied before.
  Handle<GameObject> second = engine.Instantiate(*pointer);
  EXPECT_EQ(second->GetComponent<Chest>()->_lid.Get(), &ring->Transform().Child(0));
}

}  // namespace
}  // namespace brevink
