/*
 * Exercises the hot-fix host that runs a native library, using a small test library whose exported
 * functions count the calls made to them. Tests load that library from bytes or from its path,
 * then ask the host for the library's probe object and read the counters from it. The probe is a
 * snapshot taken when it is created, so counters have to be read again after each step that should
 * change them.
 */
#include "game/hotfix/reflection_runtime_manager.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/files.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// What the test library's probe records.
struct Probe {
  // Order and types must match the struct in the C library, because ReadProbe reinterprets the raw
  // memory that the library returns.
  int32_t initialize_calls;
  int32_t reset_calls;
  int32_t last_reset_reason;
};

class ReflectionRuntimeManagerTest : public EngineFixture {
 protected:
  ReflectionRuntimeManagerTest() { host = engine.CreateObject("host")->AddComponent<ReflectionRuntimeManager>(); }

  // Returns the record by value, since the native memory belongs to the local object, which ends
  // with this function. If none was made, the test is marked failed and a zeroed record avoids a
  // null dereference.
  Probe ReadProbe() {
    HotFixObject probe = host->CreateHotFixObject("HotFix_Project.Probe");
    EXPECT_TRUE(probe._native);
    return probe._native ? *static_cast<Probe*>(probe._native.get()) : Probe{};
  }

  Handle<ReflectionRuntimeManager> host;
};

TEST_F(ReflectionRuntimeManagerTest, WithoutALibraryNothingCanBeMadeOrReset) {
  EXPECT_FALSE(host->CreateHotFixObject("HotFix_Project.Probe"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not create hotfix object: assembly is null."));
  host->ResetModules(0);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not reset modules: assembly is null."));
  log.Clear();
}

TEST_F(ReflectionRuntimeManagerTest, ALibraryLoadedFromItsBytesIsInitializedOnceAndReset) {
  std::optional<Bytes> library = ReadFile(BREVINK_HOTFIX_TEST_LIBRARY);
  ASSERT_TRUE(library);
  host->LoadHotFixAssembly(library, std::nullopt);
  ASSERT_TRUE(host->IsLoaded());
  // Creating the probe object does not itself count as an initialize call.
  EXPECT_EQ(ReadProbe().initialize_calls, 1);

  host->ResetModules(0);
  const Probe after_reset = ReadProbe();
  EXPECT_EQ(after_reset.reset_calls, 1);
  // The library starts this field at -1, so 0 shows that the reason really arrived.
  EXPECT_EQ(after_reset.last_reset_reason, 0);
  // An unknown class gives an empty object and, as the next check shows, no error in the log.
  EXPECT_FALSE(host->CreateHotFixObject("HotFix_Project.NoSuchClass"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(ReflectionRuntimeManagerTest, ALibraryLoadedFromItsFileIsInitialized) {
  host->LoadHotFixAssembly(std::filesystem::path(BREVINK_HOTFIX_TEST_LIBRARY));
  ASSERT_TRUE(host->IsLoaded());
  // The counter is static in the library and lasts as long as its loaded image, so at least one
  // call is asked for here and not exactly one.
  EXPECT_GE(ReadProbe().initialize_calls, 1);
}

TEST_F(ReflectionRuntimeManagerTest, BytesThatAreNoLibraryAreLoggedAndLeaveNothingLoaded) {
  host->LoadHotFixAssembly(ToBytes("not a library"), std::nullopt);
  // Two failed loads must log two errors: one for bytes that are no library, one for no bytes at
  // all.
  host->LoadHotFixAssembly(std::nullopt, std::nullopt);
  EXPECT_FALSE(host->IsLoaded());
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "加载热更代码失败。"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
