// GameEngine: the scene component that starts the game. Before the first frame it switches logging on
// or off, logs the device, fixes the frame rate and runs the start-up sequence that brings every
// subsystem up behind the loading screen and hands over to the title dialog of the hot-update side.
// It also resets the game after a network error that the channel cannot recover from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/hotfix/hotfix_object.hpp"
#include "game/startup/module_define.hpp"
#include "game/startup/startup_types.hpp"
#include "platform/base/bytes.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class GameConfig;

class GameObject;
class Transform;

class GameEngine : public Singleton<GameEngine> {
 public:
  static void Describe(Type<GameEngine>& type);

  void Start() override;

  /// Caps the frame rate; `Off` follows the display's refresh rate.
  void SetEnergySave(eEnergySaveLevel level);
  /// Replaces the built-in localisation with the data file "Localization.csv" when there is one.
  Routine PatchLocalization();

  /// An object of the hot-update class `full_name`, made by the host of the runtime type; empty for
  /// no host or no such class.
  HotFixObject CreateHotFixObject(const std::string& full_name);

  /// Asks the player first, then resets.
  void RequestResetGame(eNetworkErrorType error_type);
  /// Forgets the account's state at once and shows the title dialog again.
  void ResetGame();

  /// The game configuration that GameConfig::Instance falls back to.
  const Ref<GameConfig>& GetConfigInternal() const { return _config; }

  Ref<GameConfig> _config;
  RuntimeType _runtime_type = RuntimeType::Interpreter;
  std::vector<ModuleDefine> _modules;
  Handle<Transform> _dlgs_p;
  std::string _title_dlg_name = "TitleDlg";
  Handle<GameObject> _title_dlg;
  bool _always_enable_log = false;

 private:
  void LogDeviceInfo();
  void Initialize();
  Routine InitializeAsync();
  /// Sets the loading screen's bar (showing it) and waits a frame.
  Routine Progress(float progress);
  void LoadDialogModules();
  Routine StartHotFixAssembly(std::string dll_path, std::optional<Bytes> dll, std::optional<Bytes> pdb);
  void ResetGameCleanUp();
};

/// The frame rate of a display's refresh rate, rounded half to even as a single-precision value.
int RoundedFrameRate(std::uint32_t numerator, std::uint32_t denominator);

}  // namespace brevink
