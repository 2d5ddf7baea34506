/*
 * Checks the parts of Utils that act on engine objects or game values: copying and clearing
 * children, searching, layers, reactivation, circle positions, scores, random rolls, type mappings
 * and reading packaged files. The fixture puts a Utils component on an object of its own, because
 * some calls go through an instance and start routines that need frames to finish. Such tests call
 * first, then step frames, then look. The asset tests build on the same fixture and run a loading
 * routine to its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/utils.hpp"
#include "game/startup/load_asset_result.hpp"
#include "platform/base/error.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class LayoutUtilsTest : public EngineFixture {
 protected:
  LayoutUtilsTest() { utils = engine.CreateObject("utils")->AddComponent<Utils>(); }

  Handle<GameObject> Child(const Handle<GameObject>& parent, const std::string& name) {
    return engine.CreateObject(name, &parent->Transform());
  }
  // Lists the names in child order and skips children already destroyed, so the result holds only
  // live ones even if the parent still has others.
  static std::vector<std::string> ChildNames(const Handle<GameObject>& parent) {
    std::vector<std::string> names;
    for (Transform* child : parent->Transform().Children()) {
      if (!child->Object().Destroyed()) names.push_back(child->Object().Name());
    }
    return names;
  }

  Handle<Utils> utils;
};

TEST_F(LayoutUtilsTest, QuickInstantiatePlacesTheCopyAtTheParentsOriginOnItsLayer) {
  auto parent = engine.CreateObject("list");
  parent->SetLayer(5);
  // Parent and item both get positions away from zero, and the item a scale of 2, so a copy that
  // kept the item's values or used world coordinates would fail the checks.
  parent->Transform().SetLocalPosition({3, 4, 5});
  auto item = engine.CreateObject("item");
  item->Transform().SetLocalPosition({1, 1, 1});
  item->Transform().SetLocalScale({2, 2, 2});

  auto copy = utils->QuickInstantiate(item, HandleTo(&parent->Transform()));
  EXPECT_EQ(copy->Transform().Parent().Get(), &parent->Transform());
  EXPECT_EQ(copy->Transform().LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(copy->Transform().LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(copy->Layer(), 5);
}

TEST_F(LayoutUtilsTest, ClearChildrenSparesTheExceptedNameAndLeavesChildrenCountableUntilFrameEnd) {
  auto parent = engine.CreateObject("list");
  for (const char* name : {"a", "keep", "b", "keep"}) Child(parent, name);

  Utils::ClearChildren(parent->Transform(), "keep");
  // The children are destroyed at the end of the frame, so code that counts them straight after
  // the call still sees four. Both children with the spared name survive.
  EXPECT_EQ(parent->Transform().ChildCount(), 4);
  StepFrames(1);
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"keep", "keep"}));

  Utils::ClearChildren(parent->Transform());
  StepFrames(1);
  EXPECT_EQ(parent->Transform().ChildCount(), 0);

  for (const char* name : {"a", "keep", "b"}) Child(parent, name);
  // This variant acts before it returns, so the names are compared without stepping a frame.
  Utils::ClearChildrenImmediate(parent->Transform(), "keep");
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"keep"}));
  Utils::ClearChildrenInEditor(parent->Transform());
  EXPECT_TRUE(ChildNames(parent).empty());
}

TEST_F(LayoutUtilsTest, FindChildSearchesDepthFirstInChildOrder) {
  auto root = engine.CreateObject("root");
  auto first = Child(root, "first");
  auto deep = Child(Child(first, "inner"), "target");
  Child(root, "target");

  // The search finishes the branch of the first child before it looks at the second, so a target
  // two levels down wins over a direct child of the root.
  EXPECT_EQ(Utils::FindChild(root, "target"), deep);
  EXPECT_EQ(Utils::FindChild(root, "inner"), Utils::FindChild(first, "inner"));
  // The starting object is not a candidate for its own search; an empty handle comes back, as for
  // a missing name.
  EXPECT_FALSE(Utils::FindChild(root, "root"));
  EXPECT_FALSE(Utils::FindChild(root, "missing"));
}

TEST_F(LayoutUtilsTest, LayersReachOnlyActiveObjectsBelow) {
  // SetLayerRecursive looks the layer up by name, so the name must be registered first; an unknown
  // one raises.
  engine.SetLayerName(8, "UI");
  auto root = engine.CreateObject("root");
  auto shown = Child(root, "shown");
  auto hidden = Child(root, "hidden");
  auto under_hidden = Child(hidden, "under");
  hidden->SetActive(false);

  utils->SetLayerRecursive(root, "UI");
  EXPECT_EQ(root->Layer(), 8);
  EXPECT_EQ(shown->Layer(), 8);
  EXPECT_EQ(hidden->Layer(), 0);
  // This object was never switched off itself, but the walk does not go below an inactive parent.
  // Code that shows the parent later has to set the layers again.
  EXPECT_EQ(under_hidden->Layer(), 0);

  Utils::SetLayer(root, 3);
  EXPECT_EQ(shown->Layer(), 3);
  EXPECT_THROW(utils->SetLayerRecursive(root, "NoSuchLayer"), ArgumentError);
}

TEST_F(LayoutUtilsTest, RefreshGOReactivatesAtTheEndOfTheFrameUnlessTheObjectDied) {
  auto list = engine.CreateObject("list");
  utils->RefreshGO(list);
  EXPECT_FALSE(list->ActiveSelf());
  StepFrames(1);
  EXPECT_TRUE(list->ActiveSelf());

  // The object is destroyed while the reactivation is pending. The routine belongs to the Utils
  // object, so it outlives the list and has to cope with its absence.
  utils->RefreshGO(list);
  DestroyImmediate(*list);
  StepFrames(2);  // ends quietly
}

TEST_F(LayoutUtilsTest, CirclePositionsRunClockwiseFromTheStartAngle) {
  const auto positions = Utils::GetCircleItemPositions(4, 1, 90);
  // Angles are in degrees and 90 points up. Four items are 90 degrees apart and go down in angle:
  // 90, 0, -90, -180, which is up, right, down, left.
  const Vector3 expected[] = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
  ASSERT_EQ(positions.size(), 4u);
  for (int index = 0; index < 4; ++index) {
    // Sine and cosine of these angles are not exactly 0 in floating point, so a small tolerance is
    // allowed; z is set, not computed, and compared exactly.
    EXPECT_NEAR(positions[index].x, expected[index].x, 1e-6f) << index;
    EXPECT_NEAR(positions[index].y, expected[index].y, 1e-6f) << index;
    EXPECT_EQ(positions[index].z, 0);
  }
  EXPECT_TRUE(Utils::GetCircleItemPositions(0, 1, 0).empty());
  EXPECT_TRUE(Utils::GetCircleItemPositions(-2, 1, 0).empty());
}

TEST_F(LayoutUtilsTest, MathsAndLevelScores) {
  EXPECT_EQ(Utils::Pow(2, 10), 1024);
  EXPECT_EQ(Utils::Pow(2, 0), 1);
  // A negative exponent acts like 0 and gives 1, as the result is a whole number.
  EXPECT_EQ(Utils::Pow(2, -3), 1);
  EXPECT_EQ(Utils::Max(1, 2), 2);
  EXPECT_EQ(Utils::Min(1, 2), 1);

  struct Case {
    std::int32_t number, plus, score;
  };
  // Each block of ten levels weighs plus more than the one before.
  for (const Case& test : {Case{10, 5, 10}, Case{11, 5, 16}, Case{25, 2, 65}, Case{20, 0, 20}, Case{0, 3, 0},
                           Case{-4, 3, 0}, Case{1, 9, 1}}) {
    EXPECT_EQ(Utils::CalculateUnitLvScore(test.number, test.plus), test.score) << test.number << " " << test.plus;
  }
}

TEST_F(LayoutUtilsTest, RandomRollsAtTheEdgesOfTheChance) {
  // The chance is counted in ten-thousandths. Draws are repeated because a single one could give
  // the expected answer by luck; out-of-range chances act like the nearest end.
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_FALSE(Utils::GetRandomizeResult(0));
    EXPECT_FALSE(Utils::GetRandomizeResult(-5));
    EXPECT_TRUE(Utils::GetRandomizeResult(10000));
    EXPECT_TRUE(Utils::GetRandomizeResult(20000));
  }
  int hits = 0;
  for (int draw = 0; draw < 1000; ++draw) hits += Utils::GetRandomizeResult(5000) ? 1 : 0;
  // The expected count is 500 with a standard deviation near 16, so these bounds lie about six
  // deviations away and a fair roll practically never leaves them.
  EXPECT_GT(hits, 400);
  EXPECT_LT(hits, 600);
}

TEST_F(LayoutUtilsTest, ElementAndTypeMappings) {
  EXPECT_EQ(Utils::GetLingQiTypeFromLingGen(eLingGen::Jin), eItemType::LingQi_Jin);
  EXPECT_EQ(Utils::GetLingQiTypeFromLingGen(eLingGen::Tu), eItemType::LingQi_Tu);
  // An unknown element falls back to Jin, and so does an item that is no LingQi below.
  EXPECT_EQ(Utils::GetLingQiTypeFromLingGen(static_cast<eLingGen>(9)), eItemType::LingQi_Jin);
  EXPECT_EQ(Utils::GetLingGenTypeFromLingQi(static_cast<eItemType>(7)), eLingGen::Shui);
  EXPECT_EQ(Utils::GetLingGenTypeFromLingQi(eItemType::LingQi_Jin), eLingGen::Jin);
  EXPECT_EQ(Utils::GetLingGenTypeFromLingQi(eItemType::Jian), eLingGen::Jin);
  EXPECT_EQ(Utils::GetDamageTypeFromWuXing(eUnitWuXingType::Huo), static_cast<eDamageType>(4));
  EXPECT_EQ(Utils::GetDamageTypeFromWuXing(eUnitWuXingType::HunYuan), eDamageType::None);
  EXPECT_EQ(Utils::GetAttachStateTypeFromDamageType(static_cast<eDamageType>(1)), eStateType::AttachJin);
  EXPECT_EQ(Utils::GetAttachStateTypeFromDamageType(static_cast<eDamageType>(5)), eStateType::AttachTu);
  EXPECT_EQ(Utils::GetAttachStateTypeFromDamageType(eDamageType::None), eStateType::None);
  EXPECT_EQ(Utils::GetUnitWuXingFromLingGen(eLingGen::Mu), eUnitWuXingType::Mu);
  // Counted before the next call to show that the fallbacks above log nothing.
  // GetUnitWuXingFromLingGen differs: it returns 0 and logs an error.
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
  EXPECT_EQ(static_cast<int>(Utils::GetUnitWuXingFromLingGen(static_cast<eLingGen>(0))), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "invalid linggen type!"));
  log.Clear();
}

TEST_F(LayoutUtilsTest, QuitAsksTheApplicationToQuit) {
  Utils::QuitApplication();
  EXPECT_TRUE(engine.App().QuitRequested());
}

class StreamingAssetTest : public LayoutUtilsTest {
 protected:
  // Starts the routine on the Utils component and steps the engine until its handle turns false.
  // The routine and the caller share the result object, which can be read once it has ended; the
  // limit keeps an endless routine from hanging the test.
  Ref<LoadAssetResult> Load(const std::string& path) {
    auto result = MakeRef<LoadAssetResult>();
    auto routine = utils->StartRoutine(Utils::LoadStreamingAsset(path, result));
    EXPECT_TRUE(StepUntil([&] { return !routine; }, 100000));
    return result;
  }
  TempFolder folder;
};

TEST_F(StreamingAssetTest, APackagedFileIsReadWholeAndAMissingOneLogsOnce) {
  const auto file = folder.Write("FileList.csv", "filename\n");
  auto found = Load(file.string());
  EXPECT_EQ(found->_path, file.string());
  ASSERT_TRUE(found->_data);
  EXPECT_EQ(*found->_data, ToBytes("filename\n"));

  const auto empty = folder.Write("empty.csv", "");
  auto nothing = Load(empty.string());
  ASSERT_TRUE(nothing->_data);  // empty bytes are not null
  EXPECT_TRUE(nothing->_data->empty());

  const std::string missing = (folder.Path() / "missing.csv").string();
  auto lost = Load(missing);
  // Null data is the sign of failure, as an empty file gives non-null empty bytes. The path is
  // filled in either way, so a caller can tell which load failed.
  EXPECT_FALSE(lost->_data);
  EXPECT_EQ(lost->_path, missing);
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load streaming asset failed. path: " + missing + ", error: "));
  log.Clear();
}

TEST_F(StreamingAssetTest, OnAnAndroidPlayerAnAddressIsFetchedAndAFailedFetchLogs) {
  // The platform must be set before loading, as it decides whether the path is treated as an
  // address to fetch.
  engine.App().SetPlatform(ePlatform::Android);
  net_test::LoopbackServer server(engine.Service<NetService>().IoContext());
  server.Reply("/packaged/FileList.csv", 200, "filename\n");

  auto found = Load(server.Url("http", "/packaged/FileList.csv"));
  ASSERT_TRUE(found->_data);
  EXPECT_EQ(*found->_data, ToBytes("filename\n"));

  // No reply was set up for this path, so the fetch fails and has the same outcome as a missing
  // file: null data and one error.
  auto lost = Load(server.Url("http", "/packaged/missing.csv"));
  EXPECT_FALSE(lost->_data);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "load streaming asset failed. path: http://127.0.0.1"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

}  // namespace
}  // namespace brevink
