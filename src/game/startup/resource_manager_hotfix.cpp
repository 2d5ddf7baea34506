// The hot-fix update of ResourceManager: the file list request, the digest comparison with the
// stored copies, and the downloads with their progress, questions and retries.
#include <boost/json.hpp>

#include <cctype>
#include <exception>
#include <fstream>
#include <memory>

#include "game/core/localization_service.hpp"
#include "game/core/my_encrpt.hpp"
#include "game/core/utils.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/startup/hot_fix_file_data.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/ui/init_loading_ui.hpp"
#include "game/ui/message_box.hpp"
#include "game/ui/update_app_dlg.hpp"
#include "platform/base/files.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/type.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace {

constexpr int64_t kNeedUpdateAppCode = 555;
constexpr int32_t kFailTimesBeforeAsking = 3;
/// A download goes to this name beside its file and replaces the file only once its digest matches.
constexpr std::string_view kPartialSuffix = ".download";

/// The loading screen when the scene has one; the update runs without it in a bare scene.
Handle<InitLoadingUi> LoadingUi() { return Engine::Current().FindObjectOfType<InitLoadingUi>(); }

void ShowLoadingInfoByKey(std::string_view key) {
  if (Handle<InitLoadingUi> loading = LoadingUi()) loading->ShowInfoByKey(key);
}

void ShowMessage(Ref<MessageBoxSession> message) {
  if (Handle<MessageBoxDlg> box = MessageBoxDlg::Instance()) box->ShowUp(std::move(message));
}

std::filesystem::path PartialPath(const std::filesystem::path& local_path) {
  std::filesystem::path partial = local_path;
  partial += kPartialSuffix;
  return partial;
}

bool DigestMatches(const std::filesystem::path& path, std::string_view md5) {
  std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return false;
  const std::string digest = MyEncrpt::GenerateMD5(*bytes);
  if (digest.size() != md5.size()) return false;
  for (std::size_t index = 0; index < digest.size(); ++index) {
    if (std::tolower(static_cast<unsigned char>(digest[index])) !=
        std::tolower(static_cast<unsigned char>(md5[index]))) {
      return false;
    }
  }
  return true;
}

std::string SpeedText(uint64_t received, float elapsed) {
  const double speed = elapsed > 0 ? static_cast<double>(received) / elapsed : 0;
  return Utils::GetFileSizeStr(static_cast<int64_t>(speed)) + "/s";
}

}  // namespace

std::vector<Ref<HotFixFileData>> ResourceManager::ParseHotFixFiles(const boost::json::value& reply) {
  std::vector<Ref<HotFixFileData>> files;
  const boost::json::object* data = GetObject(reply, "data");
  const boost::json::value* entries = data ? data->if_contains("hotFixList") : nullptr;
  const boost::json::array* list = entries ? entries->if_array() : nullptr;
  if (!list) return files;
  for (const boost::json::value& item : *list) {
    Ref<HotFixFileData> file = HotFixFileData::Load(item);
    if (!file) continue;
    if (!IsPlainFileName(file->GetLocalFileName())) {
      LogError(Format("hotfix entry skipped: \"{0}\" is not a plain file name.", file->GetLocalFileName()));
      continue;
    }
    files.push_back(std::move(file));
  }
  return files;
}

void ResourceManager::FindShenHeFlag(const boost::json::value& reply) {
  const boost::json::object* data = GetObject(reply, "data");
  const boost::json::value* flag = data ? data->if_contains("sh") : nullptr;
  if (!flag || !(flag->is_int64() || flag->is_uint64())) return;
  AppData::Instance()._shenhe = flag->is_int64() ? flag->as_int64() == 1 : flag->as_uint64() == 1;
}

bool ResourceManager::IsNeedUpdateApp(const std::optional<boost::json::value>& reply) {
  if (!reply || !reply->is_object()) return false;
  const boost::json::value* code = reply->as_object().if_contains("code");
  return code && ((code->is_int64() && code->as_int64() == kNeedUpdateAppCode) ||
                  (code->is_uint64() && code->as_uint64() == kNeedUpdateAppCode));
}

void ResourceManager::ShowNeedUpdateAppMessage() {
  if (Handle<UpdateAppDlg> dialog = UpdateAppDlg::Instance()) dialog->ShowUp();
}

void ResourceManager::RequestHotFixInfo() {
  Handle<ResourceManager> self(this);
  CloudSave::Instance().GetHotFixInfo(
      [self](const std::optional<boost::json::value>& reply) {
        if (self) self->OnGetHotFixInfoSuccess(reply);
      },
      [self](const std::optional<boost::json::value>& reply) {
        if (self) self->OnGetHotFixInfoFail(reply);
      });
}

void ResourceManager::OnGetHotFixInfoSuccess(const std::optional<boost::json::value>& reply) {
  std::vector<Ref<HotFixFileData>> files;
  if (reply) {
    files = ParseHotFixFiles(*reply);
    FindShenHeFlag(*reply);
  }
  if (files.empty()) {
    OnGetHotFixInfoFail(std::nullopt);
    return;
  }
  AppData::Instance()._cur_version = MakeRef<AppVersionCode>(files.front()->_version);

  std::vector<Ref<HotFixFileData>> stale;
  for (const Ref<HotFixFileData>& file : files) {
    if (!CheckLocalFile(*file)) stale.push_back(file);
  }
  if (stale.empty()) {
    ShowLoadingInfoByKey("ui_all_local_files_is_update_to_date");
    _hotfix_update_complete = true;
    return;
  }

  const int64_t total = GetTotalFileSize(stale, stale.size());
  if (total <= _silence_update_file_size_threshold) {
    StartRoutine(CheckUpdateFilesAsync(std::move(stale), 0));
    return;
  }
  Handle<ResourceManager> self(this);
  auto message = MakeRef<MessageBoxSession>();
  message->SetTitleLocalized("tip_hotfix_size_title")
      .SetContentLocalized("tip_hotfix_size_content", {Utils::GetFileSizeStr(total)})
      .AddButton([self, stale] {
        if (self) self->StartRoutine(self->CheckUpdateFilesAsync(stale, 0));
      });
  ShowMessage(message);
}

void ResourceManager::OnGetHotFixInfoFail(const std::optional<boost::json::value>& reply) {
  if (reply) FindShenHeFlag(*reply);
  if (IsNeedUpdateApp(reply)) {
    ShowNeedUpdateAppMessage();
    return;
  }
  ++_get_hotfix_info_fail_times;
  if (_get_hotfix_info_fail_times < kFailTimesBeforeAsking) {
    RequestHotFixInfo();
    return;
  }
  ShowLoadingInfoByKey("tip_get_hotfix_info_fail_title");
  Handle<ResourceManager> self(this);
  auto message = MakeRef<MessageBoxSession>();
  message->SetTitleLocalized("tip_get_hotfix_info_fail_title")
      .SetContentLocalized("tip_get_hotfix_info_fail_content")
      .AddButton([self] {
        if (!self) return;
        self->_get_hotfix_info_fail_times = 0;
        self->RequestHotFixInfo();
      });
  ShowMessage(message);
}

bool ResourceManager::CheckLocalFile(const HotFixFileData& file) const {
  return DigestMatches(GetEngine().App().PersistentPath() / file.GetLocalFileName(), file._md5);
}

int64_t ResourceManager::GetTotalFileSize(const std::vector<Ref<HotFixFileData>>& files, std::size_t count) {
  int64_t total = 0;
  for (std::size_t index = 0; index < count && index < files.size(); ++index) total += files[index]->_file_size;
  return total;
}

std::string ResourceManager::GetDownloadUrl(const HotFixFileData& file) const {
  return CloudSave::Instance()._settings._hotfix_assets + "/" + UrlEncode(file.GetServerFileName());
}

Routine ResourceManager::CheckUpdateFilesAsync(std::vector<Ref<HotFixFileData>> files, std::size_t begin_at) {
  if (Handle<InitLoadingUi> loading = LoadingUi()) loading->ShowProgress(0);
  const int64_t total_size = GetTotalFileSize(files, files.size());
  const std::filesystem::path persistent = GetEngine().App().PersistentPath();

  for (std::size_t index = begin_at; index < files.size(); ++index) {
    const HotFixFileData& file = *files[index];
    const int64_t size_before = GetTotalFileSize(files, index);
    const std::filesystem::path local_path = persistent / file.GetLocalFileName();
    bool done = false;
    for (int32_t attempt = 0; attempt < _max_try_times && !done; ++attempt) {
      const float started = GetEngine().Time().RealtimeSinceStartup();
      auto progress = [started, size_before, total_size, number = static_cast<int64_t>(index + 1),
                       count = static_cast<int64_t>(files.size())](uint64_t received) {
        const float elapsed = Engine::Current().Time().RealtimeSinceStartup() - started;
        // A list whose sizes sum to nothing shows no progress rather than dividing by zero.
        const float fraction =
            total_size > 0 ? static_cast<float>(static_cast<double>(static_cast<int64_t>(received) + size_before) /
                                                static_cast<double>(total_size))
                           : 0.0f;
        Handle<InitLoadingUi> loading = LoadingUi();
        if (!loading) return;
        loading->ShowProgress(fraction);
        const std::string percent = Format("{0:F1}%", fraction * 100);
        const std::string_view key =
            elapsed < 1 ? "ui_current_updating_file_info_initial" : "ui_current_updating_file_info";
        loading->ShowInfo(Format(LocalizationService::Get(key), number, count, SpeedText(received, elapsed), percent));
      };
      co_await DownloadFile(GetDownloadUrl(file), local_path, progress);
      // Only a download whose digest matches replaces the stored copy.
      const std::filesystem::path partial = PartialPath(local_path);
      if (DigestMatches(partial, file._md5)) {
        // Flushed before the rename, so that even a power cut never leaves a part file under the real name.
        ReplaceFileWith(local_path, partial);
      } else {
        RemoveFile(partial);
      }
      done = CheckLocalFile(file);
      if (!done) co_await Seconds(_retry_delay);
    }
    if (!done) {
      Handle<ResourceManager> self(this);
      auto message = MakeRef<MessageBoxSession>();
      message->SetTitleLocalized("tip_fail_to_update_file_title")
          .SetContentLocalized("tip_fail_to_update_file_content")
          .AddButton([self, files, index] {
            if (self) self->StartRoutine(self->CheckUpdateFilesAsync(files, index));
          });
      ShowMessage(message);
      co_return;
    }
  }

  ShowLoadingInfoByKey("ui_hotfix_update_complete");
  co_await NextFrame();
  _hotfix_update_complete = true;
  if (Handle<InitLoadingUi> loading = LoadingUi()) loading->HideProgress();
}

Routine ResourceManager::DownloadFile(std::string url, std::filesystem::path local_path,
                                      std::function<void(uint64_t)> progress) {
  auto finished = MakeRef<bool>(false);
  Ref<HttpRequest> request;
  try {
    if (!CloudSave::Instance().IsAllowedAddress(url)) {
      throw ArgumentError("plain HTTP to " + url + " is not allowed by the settings");
    }
    // Nothing may have been copied into the data folder yet, so it may not exist.
    CreateFolders(local_path.parent_path());
    auto out = std::make_shared<std::ofstream>(PartialPath(local_path), std::ios::binary | std::ios::trunc);
    if (!*out) throw ArgumentError("cannot open " + PartialPath(local_path).string() + " for writing");
    request = MakeRef<HttpRequest>(GetEngine().Service<NetService>(), eHttpMethod::Get, url);
    CloudSave::SetupClientInfoHeader(request.Get());
    WeakRef<HttpRequest> weak_request = request;
    request->OnFragment([out, weak_request](ByteSpan fragment) {
      try {
        out->write(reinterpret_cast<const char*>(fragment.data()), static_cast<std::streamsize>(fragment.size()));
        if (!*out) throw ArgumentError("the file cannot be written");
      } catch (const std::exception& error) {
        LogError(std::string("write file error: ") + error.what());
        LogException(error);
        if (Ref<HttpRequest> locked = weak_request.Lock()) locked->Abort();
      }
    });
    request->OnProgress([progress](uint64_t received, int64_t) {
      if (progress) progress(received);
    });
    request->OnFinished([out, finished](const HttpResponse&) {
      out->close();
      *finished = true;
    });
    request->Send();
  } catch (const std::exception& error) {
    LogError(std::string("download file error: ") + error.what());
    LogException(error);
    *finished = true;
  }
  while (!*finished) co_await NextFrame();
}

void ResourceManager::RecheckAppVersion(std::function<void()> on_done) {
  if (!IsReleaseEnv() || _disable_hotfix) {
    if (on_done) on_done();
    return;
  }
  if (Handle<InitLoadingUi> loading = LoadingUi()) {
    loading->ShowUp();
    loading->HideProgress();
    loading->ShowInfoByKey("tip_checking_app_version");
  }
  Handle<ResourceManager> self(this);
  CloudSave::Instance().GetHotFixInfo(
      [self, on_done](const std::optional<boost::json::value>& reply) {
        if (self) self->OnRecheckSuccess(reply, on_done);
      },
      [self, on_done](const std::optional<boost::json::value>& reply) {
        if (self) self->OnRecheckFail(reply, on_done);
      });
}

void ResourceManager::OnRecheckSuccess(const std::optional<boost::json::value>& reply,
                                       const std::function<void()>& on_done) {
  std::vector<Ref<HotFixFileData>> files;
  if (reply) {
    files = ParseHotFixFiles(*reply);
    FindShenHeFlag(*reply);
  }
  if (files.empty()) {
    LogError("error: hotfix file list is empty.");
  } else if (const Ref<AppVersionCode>& current = AppData::Instance()._cur_version;
             current && files.front()->_version != current->Code()) {
    auto message = MakeRef<MessageBoxSession>();
    message->SetTitleLocalized("tip_update_app_title")
        .SetContentLocalized("tip_update_app_after_restart")
        .AddButton([] { Engine::Current().App().Quit(); });
    ShowMessage(message);
  }
  if (Handle<InitLoadingUi> loading = LoadingUi()) loading->Hide();
  if (on_done) on_done();
}

void ResourceManager::OnRecheckFail(const std::optional<boost::json::value>& reply,
                                    const std::function<void()>& on_done) {
  if (IsNeedUpdateApp(reply)) ShowNeedUpdateAppMessage();
  if (reply) FindShenHeFlag(*reply);
  if (Handle<InitLoadingUi> loading = LoadingUi()) loading->Hide();
  if (on_done) on_done();
}

}  // namespace brevink
