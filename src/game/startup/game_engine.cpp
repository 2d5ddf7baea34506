/*
 * Brings the game from the scene's start to the title screen. Start does the immediate set-up and
 * then launches InitializeAsync, a coroutine that gives up a frame between steps so that the
 * loading bar can move. The order of those steps matters: the resource manager comes before the
 * assets it loads, the dialog modules and tables come before the hot-update assembly, and the
 * title dialog, which lives in that assembly, comes last. _runtime_type selects the host both for
 * starting the assembly and for creating objects from it, so it must not change in between.
 */
#include "game/startup/game_engine.hpp"

#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>

#include "game/core/event_dispatcher.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/hotfix/hot_fix_runtime_manager.hpp"
#include "game/hotfix/reflection_runtime_manager.hpp"
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/server/game_config.hpp"
#include "game/startup/load_asset_result.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/tables/table_manager.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/localization.hpp"
#include "platform/widgets/ui_camera.hpp"

namespace brevink {

namespace {

constexpr std::string_view kDialogFolder = "Dlg";
constexpr std::string_view kHotFixAssembly = "HotFix_Project.dll";
constexpr std::string_view kHotFixSymbols = "HotFix_Project.pdb";
constexpr std::string_view kLocalizationFile = "Localization.csv";
constexpr std::string_view kBuiltInTextsFolder = "Resources";
constexpr std::string_view kModuleNamespace = "HotFix_Project.";
constexpr std::string_view kModuleSuffix = "Module";
constexpr std::string_view kFirstMiniMap = "0_0";
constexpr int kFps30 = 30;
constexpr int kFps60 = 60;

/// A world-map manager of the start-up. A scene without the world map (a test bench, a bare start-up)
/// skips that step with a warning rather than an error, and the start-up goes on.
template <class T>
Handle<T> MapManager(std::string_view step) {
  // The handle is returned even when empty, so each caller tests it before it runs its step.
  Handle<T> found = FindQuietly<T>();
  if (!found) LogWarning(Format("no {0} in the scene: {1} is skipped", DemangledName(typeid(T)), step));
  return found;
}

}  // namespace

// The name strings are independent of the C++ members: renaming a member does not rename its entry
// here.
void GameEngine::Describe(Type<GameEngine>& type) {
  type.Base<Component>()
      .Field("_config", &GameEngine::_config)
      .Field("_runtime_type", &GameEngine::_runtime_type)
      .Field("_modules", &GameEngine::_modules)
      .Field("_dlgs_p", &GameEngine::_dlgs_p)
      .Field("_title_dlg_name", &GameEngine::_title_dlg_name)
      .Field("_title_dlg", &GameEngine::_title_dlg)
      .Field("_always_enable_log", &GameEngine::_always_enable_log)
      .Method("SetEnergySave", &GameEngine::SetEnergySave)
      .Method("ResetGame", &GameEngine::ResetGame);
}
BREVINK_TYPE(GameEngine)

int RoundedFrameRate(std::uint32_t numerator, std::uint32_t denominator) {
  // An unknown refresh rate, given as denominator 0, yields 0 instead of a division by zero.
  if (denominator == 0) return 0;
  const float rate = static_cast<float>(static_cast<double>(numerator) / denominator);
  const float floor = std::floor(rate);
  const float fraction = rate - floor;
  auto rounded = static_cast<int64_t>(floor);
  // Rounds to the nearest whole number, with exact halves going to the even one. 60000/1001 is
  // about 59.94 and gives 60; 119/2 = 59.5 gives 60, since 59 is odd; 121/2 = 60.5 stays at 60.
  if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) ++rounded;
  return static_cast<int>(rounded);
}

void GameEngine::Start() {
  Engine& engine = GetEngine();
  if (engine.App().IsEditor() || _always_enable_log) {
    LogInfo("log is enabled.");
  } else {
    // Written before the switch, because the log takes nothing more afterwards.
    LogInfo("log is disabled.");
    engine.Log().SetEnabled(false);
  }
  LogDeviceInfo();
  Initialize();
  // Start does not wait for the loading to finish, so code that runs after it cannot count on
  // tables, modules or the assembly being there.
  StartRoutine(InitializeAsync());
}

void GameEngine::LogDeviceInfo() {
  const Application& app = GetEngine().App();
  LogInfo("DEVICE INFO:");
  LogInfo(Format("    screen resolution: {0} x {1}", app.ScreenWidth(), app.ScreenHeight()));
  LogInfo(Format("    screen safe area: {0}", ToString(app.SafeArea())));
  LogInfo("    application data path: " + app.DataPath().string());
  LogInfo("    packaged data path: " + app.PackagedPath().string());
  LogInfo("    persistent data path: " + app.PersistentPath().string());
}

void GameEngine::Initialize() {
  // Set before the mobile check, so every platform starts at 30 frames per second until
  // SetEnergySave is called again.
  SetEnergySave(eEnergySaveLevel::Fps30);
  Application& app = GetEngine().App();
  if (!app.IsMobile()) return;
  Handle<UIManager> ui = UIManager::Instance();
  Handle<UICamera> camera;
  if (ui && ui->_ui_root) camera = ui->_ui_root->Object().GetComponentInChildren<UICamera>();
  // Without a UI root or its camera, all touch settings stay as they were, including the
  // application-wide multi-touch switch.
  if (!camera) return;
  camera->SetUseMouse(false);
  LogInfo("mouse emulation of the input camera switched off on Android and iOS.");
  camera->SetAllowMultiTouch(false);
  app.SetMultiTouchEnabled(false);
  // Comes after both switches, so that no touch begun under the old settings is carried over.
  camera->ClearTouches();
  LogInfo("multi-touch switched off and touches cleared on Android and iOS.");
}

void GameEngine::SetEnergySave(eEnergySaveLevel level) {
  Engine& engine = GetEngine();
  Time& time = engine.Time();
  switch (level) {
    case eEnergySaveLevel::Fps60:
      time.SetVSyncCount(0);
      time.SetTargetFrameRate(kFps60);
      break;
    case eEnergySaveLevel::Fps30:
      time.SetVSyncCount(0);
      time.SetTargetFrameRate(kFps30);
      break;
    // Every other level follows the display's refresh rate instead of a fixed number.
    default: {
      // The exact ratio serves only the log line; the frame rate that is set comes from
      // RoundedFrameRate. Both treat a zero denominator as 0.
      const double ratio = time.RefreshDenominator() == 0
                               ? 0.0
                               : static_cast<double>(time.RefreshNumerator()) / time.RefreshDenominator();
      const int rounded = RoundedFrameRate(time.RefreshNumerator(), time.RefreshDenominator());
      LogInfo(Format("display refresh rate: {0}, rounded frame rate: {1}", ratio, rounded));
      time.SetVSyncCount(engine.App().IsEditor() ? 1 : 0);
      time.SetTargetFrameRate(rounded);
      break;
    }
  }
}

// Waits one frame even when there is no loading screen, so the steps of InitializeAsync stay
// spread over frames in any scene.
Routine GameEngine::Progress(float progress) {
  if (Handle<InitLoadingUi> loading = InitLoadingUi::Instance()) loading->ShowProgress(progress);
  co_await NextFrame();
}

Routine GameEngine::InitializeAsync() {
  Engine& engine = GetEngine();

  // The title dialog first, so that the loading screen has something to hand over to.
  if (Handle<GameObject> title = engine.Service<Resources>().LoadTemplate("Dlg/" + _title_dlg_name)) {
    // The instance is kept in _title_dlg because LoadDialogModules meets the same template again
    // and must reuse this one, not create a second title dialog.
    _title_dlg = engine.Instantiate(*title, _dlgs_p.Get());
    _title_dlg->SetName(_title_dlg_name);
  } else {
    LogError("no title dialog template: Dlg/" + _title_dlg_name);
  }
  co_await NextFrame();

  if (Handle<EventDispatcher> dispatcher = EventDispatcher::Instance()) co_await dispatcher->Initialize();

  Handle<ResourceManager> resources = ResourceManager::Instance();
  // Awaited before the first LoadAsset: the localization patch and the hot-update assembly are
  // both loaded through this manager.
  if (resources) co_await resources->Initialize();

  if (Handle<InitLoadingUi> loading = InitLoadingUi::Instance()) {
    loading->ShowUp();
    // Shown before PatchLocalization runs, so this text comes from the table as it was before the
    // patch.
    loading->ShowInfoByKey("tip_init_loading");
    loading->ShowProgress(0);
  }
  co_await PatchLocalization();
  co_await Progress(0.1f);

  // LoadAsset hands its result back through this object. Without a resource manager it stays as
  // created, and StartHotFixAssembly still receives its path and data.
  auto dll = Ref<LoadAssetResult>(std::make_shared<LoadAssetResult>());
  std::optional<Bytes> pdb;
  if (resources) {
    co_await resources->LoadAsset(eResourceType::HotFixCode, std::string(kHotFixAssembly), true, dll);
    // Debug symbols are loaded only outside the release environment; otherwise pdb stays empty and
    // the assembly starts without them.
    if (!resources->IsReleaseEnv()) {
      auto symbols = Ref<LoadAssetResult>(std::make_shared<LoadAssetResult>());
      co_await resources->LoadAsset(eResourceType::HotFixCode, std::string(kHotFixSymbols), true, symbols);
      pdb = symbols->_data;
    }
  }
  co_await Progress(0.2f);

  // Done before StartHotFixAssembly, so that _modules is already filled when the assembly starts.
  LoadDialogModules();
  co_await Progress(0.3f);

  if (Handle<MiniMap> mini_map = MapManager<MiniMap>("loading the minimap")) {
    mini_map->LoadMiniMap(std::string(kFirstMiniMap));
  }
  if (Handle<GlobalMapControl> map = MapManager<GlobalMapControl>("the map assets")) map->InitMapAsset();
  co_await Progress(0.5f);

  if (Handle<EnemyManager> enemies = MapManager<EnemyManager>("collecting the enemy groups")) enemies->InitMapEnemys();
  co_await Progress(0.7f);

  // Awaited, so the area tips and the hot-update assembly begin only after the table load has
  // ended.
  if (Handle<GlobalTableManager> tables = GlobalTableManager::Instance()) co_await tables->Load();
  co_await Progress(0.8f);

  if (Handle<MapAreaTipManager> tips = MapManager<MapAreaTipManager>("the map area tips")) tips->Initialize();
  // Calls ShowProgress directly, not Progress, so no extra frame passes before the assembly is
  // started.
  if (Handle<InitLoadingUi> loading = InitLoadingUi::Instance()) loading->ShowProgress(0.85f);
  co_await StartHotFixAssembly(dll->_path, dll->_data, pdb);
  co_await Progress(0.9f);

  if (engine.App().IsEditor()) {
    if (Handle<GlobalTableManager> tables = GlobalTableManager::Instance()) tables->Check();
  }
  if (Handle<MapUnitManager> units = MapManager<MapUnitManager>("locking the map characters")) units->LoadMapUnit();
  co_await Progress(0.99f);

  if (Handle<InitLoadingUi> loading = InitLoadingUi::Instance()) loading->Hide();
  // Without the hot-update assembly there is no title dialog: its absence is logged, and the start-up
  // ends here.
  if (Ref<TitleDlg> title = HotFixSingleton<TitleDlg>::Instance()) title->ShowEnterGame();
}

// Creates an instance of each dialog template under _dlgs_p and records how to find its module
// class. The class name is built from the template name: "Bag" leads to
// "HotFix_Project.BagModule", so renaming a template breaks the link to its class. The list is
// gathered locally and replaces _modules as a whole at the end.
void GameEngine::LoadDialogModules() {
  Engine& engine = GetEngine();
  std::vector<ModuleDefine> modules;
  for (const Handle<GameObject>& dialog_template : engine.Service<Resources>().LoadAllTemplates(kDialogFolder)) {
    if (!dialog_template) continue;
    const std::string name = dialog_template->Name();
    Handle<GameObject> dialog;
    // The title dialog was already created by InitializeAsync. If its template was missing there,
    // the handle is empty and the check below skips it.
    if (name == _title_dlg_name) {
      dialog = _title_dlg;
    } else {
      dialog = engine.Instantiate(*dialog_template, _dlgs_p.Get());
      if (dialog) {
        Transform& transform = dialog->Transform();
        transform.SetLocalScale({1, 1, 1});
        transform.SetLocalPosition({0, 0, 0});
        // The dialog takes over the layer of its parent, whatever layer the template was saved
        // with.
        if (_dlgs_p) dialog->SetLayer(_dlgs_p->Object().Layer());
      }
    }
    if (!dialog) continue;
    // Makes the instance's name equal to the _name recorded in its ModuleDefine.
    dialog->SetName(name);
    modules.push_back(ModuleDefine{._name = name,
                                   ._type_full_name = std::string(kModuleNamespace) + name + std::string(kModuleSuffix),
                                   ._asset_reference = dialog->GetComponent<AssetReference>()});
  }
  _modules = std::move(modules);
}

// Only the interpreter host is awaited; the reflection host loads within the call. An unlisted
// runtime type or a missing host starts nothing and reports nothing here.
Routine GameEngine::StartHotFixAssembly(std::string dll_path, std::optional<Bytes> dll, std::optional<Bytes> pdb) {
  switch (_runtime_type) {
    case RuntimeType::Interpreter:
      if (Handle<HotFixRuntimeManager> host = HotFixRuntimeManager::Instance()) {
        co_await host->LoadHotFixAssembly(std::move(dll), std::move(pdb));
      }
      break;
    case RuntimeType::Reflection:
      if (Handle<ReflectionRuntimeManager> host = ReflectionRuntimeManager::Instance()) {
        Handle<ResourceManager> resources = ResourceManager::CachedInstance();
        const bool release = resources && resources->IsReleaseEnv();
        // Loading from the file path needs all three: the editor, the host's debugger flag and a
        // non-release environment. In every other case the bytes already in memory are used. A
        // missing resource manager counts as non-release.
        if (GetEngine().App().IsEditor() && host->_enable_debugger && !release) {
          host->LoadHotFixAssembly(std::filesystem::path(dll_path));
        } else {
          host->LoadHotFixAssembly(dll, pdb);
        }
      }
      break;
    default: break;
  }
}

// Swaps the patched file into the existing table: a temporary load hook supplies the loaded bytes,
// Reload reads through it, and the hook is then removed. If there are no bytes or no table, the
// texts stay as they are.
Routine GameEngine::PatchLocalization() {
  // A host that set no table of texts gets the content's own as the built-in one; without any table every
  // text would show its key.
  LocalizationService& texts = GetEngine().Service<LocalizationService>();
  const std::filesystem::path built_in = GetEngine().App().ContentPath() / kBuiltInTextsFolder / kLocalizationFile;
  if (!texts.Table() && std::filesystem::exists(built_in)) texts.SetTable(std::make_shared<Localization>(built_in));
  auto result = Ref<LoadAssetResult>(std::make_shared<LoadAssetResult>());
  if (Handle<ResourceManager> resources = ResourceManager::Instance()) {
    co_await resources->LoadAsset(eResourceType::Localization, std::string(kLocalizationFile), true, result);
  }
  const std::optional<Bytes>& data = result->_data;
  if (!data) co_return;
  const std::shared_ptr<Localization> table = GetEngine().Service<LocalizationService>().Table();
  if (!table) co_return;
  // A standard exception from the reload is logged and goes no further, so a bad patch file does
  // not stop the start-up.
  try {
    // The hook holds its own copy of the bytes, so it does not depend on the load result. It
    // ignores the requested name and returns the patch for any request.
    table->SetLoadHook([bytes = *data](std::string_view) { return std::optional<Bytes>(bytes); });
    const bool reloaded = table->Reload();
    LogInfo(Format("patch localization result: {0}", reloaded));
  } catch (const std::exception& error) {
    LogError(Format("patch localization error: {0}", error.what()));
    LogException(error);
  }
  // Reached after success and after a caught exception alike, so a later Reload does not get the
  // patch bytes again from this hook.
  table->SetLoadHook({});
}

// Must choose the same host as StartHotFixAssembly, since that is the one holding the loaded
// assembly. An empty object comes back when the host is missing or the runtime type is neither of
// the two, so callers have to check the result.
HotFixObject GameEngine::CreateHotFixObject(const std::string& full_name) {
  switch (_runtime_type) {
    case RuntimeType::Reflection:
      if (Handle<ReflectionRuntimeManager> host = ReflectionRuntimeManager::Instance()) {
        return host->CreateHotFixObject(full_name);
      }
      return {};
    case RuntimeType::Interpreter:
      if (Handle<HotFixRuntimeManager> host = HotFixRuntimeManager::Instance()) {
        return host->CreateHotFixObject(full_name);
      }
      return {};
    default: return {};
  }
}

}  // namespace brevink
