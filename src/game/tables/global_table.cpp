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

}  // namespace

namespace detail {

Routine LoadTableFile(std::string table_file_name, Ref<LoadAssetResult> result) {
  Handle<ResourceManager> resources = ResourceManager::Instance();
  if (!resources) co_return;  // the look-up has said so; the table stays empty
  co_await resources->LoadAsset(eResourceType::ConfigTable, std::move(table_file_name), true, result);
}

void LogTableParseError(std::string_view table_file_name) {
  LogError(std::string("file parse error: ").append(table_file_name));
  LogCurrentException();
}

void LogOnLoadedError(const std::type_info& table_type) {
  LogError(Format("{0} OnLoaded throw error: {1}", ClassName(table_type), CurrentMessage()));
  LogCurrentException();
}

}  // namespace detail

}  // namespace brevink
