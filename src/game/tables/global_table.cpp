#include "game/tables/global_table.hpp"

#include "game/startup/resource_manager.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

/// The class name without its namespace.
std::string ClassName(const std::type_info& type) {
  std::string name = DemangledName(type);
  std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// The message of the exception being handled.
std::string CurrentMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

/// Reads a table file through the resource manager, deciphered; `_data` stays none when it is missing
/// or does not decipher (the resource manager has said why).
Routine LoadTableFile(std::string table_file_name, Ref<LoadAssetResult> result) {
  Handle<ResourceManager> resources = ResourceManager::Instance();
  if (!resources) co_return;  // the look-up has said so; the table stays empty
  co_await resources->LoadAsset(eResourceType::ConfigTable, std::move(table_file_name), true, result);
}

/// "file parse error: " and the file, then the exception being handled.
void LogTableParseError(std::string_view table_file_name) {
  LogError(std::string("file parse error: ").append(table_file_name));
  LogCurrentException();
}

/// "{0} OnLoaded throw error: {1}" with the table's class name, then the exception being handled.
void LogOnLoadedError(const std::type_info& table_type) {
  LogError(Format("{0} OnLoaded throw error: {1}", ClassName(table_type), CurrentMessage()));
  LogCurrentException();
}

}  // namespace

namespace detail {

// Every table loads through this one routine, so that the coroutine is compiled once rather than for
// each table.
Routine LoadTable(std::string table_file_name, std::function<void(ByteSpan)> fill, std::function<void()> on_loaded,
                  const std::type_info& table_type) {
  auto result = MakeRef<LoadAssetResult>();
  co_await LoadTableFile(table_file_name, result);
  if (const std::optional<Bytes>& data = result->_data) {
    try {
      fill(*data);
    } catch (...) {
      LogTableParseError(table_file_name);
    }
  }
  co_await NextFrame();
  try {
    on_loaded();
  } catch (...) {
    LogOnLoadedError(table_type);
  }
}

}  // namespace detail

}  // namespace brevink
