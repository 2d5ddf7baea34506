/*
 * Serves a JSON list of files with their sizes and MD5 digests, and the bytes of a single file.
 * Both settle on the same copy of a name by opposite routes: the list reads the release folder
 * first and lets hot-fix entries overwrite it, while a download looks in the hot-fix folder first
 * and stops at a match. The two orders must change together, or a listed digest would not fit the
 * downloaded bytes. The folders are read anew for each request, so changed files show without a
 * restart.
 */
#include "hotfix_service.hpp"

#include <boost/json.hpp>
#include <boost/url/decode_view.hpp>
#include <boost/url/pct_string_view.hpp>

#include <map>

#include "platform/base/digest.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"

namespace brevink::sample {

namespace {

/// Only plain names are served: the folders hold their files flat.
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the null character in the set; without it the view would end
  // before that character. The test runs on the decoded name, so "a%2Fb" arrives as "a/b" and is
  // refused.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A malformed escape such as "%4" makes the view's constructor throw; the empty result is then
// refused as a file name.
std::string Decoded(std::string_view text) {
  try {
    boost::urls::decode_view view(boost::urls::pct_string_view{text});
    return std::string(view.begin(), view.end());
  } catch (const std::exception&) {
    return {};
  }
}

ServiceReply JsonReply(const boost::json::value& json) { return {200, "application/json", WriteJson(json)}; }

}  // namespace

HotFixService::HotFixService(std::filesystem::path release_folder, std::filesystem::path hotfix_folder,
                             std::string version)
    : _release_folder(std::move(release_folder)),
      _hotfix_folder(std::move(hotfix_folder)),
      _version(std::move(version)) {}

std::optional<ServiceReply> HotFixService::Handle(std::string_view target) const {
  const std::size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  // Without a '?', `question` is npos and adding 1 would wrap to 0, making the whole target the
  // query.
  const std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
  if (path == kListPath) return List(query);
  if (path.starts_with(kFilesPath)) return File(Decoded(path.substr(kFilesPath.size())));
  return std::nullopt;
}

ServiceReply HotFixService::List(std::string_view query) const {
  std::string client_version;
  // Read only at the start of the query, and up to its end: "cv=1.0&x=2" gives "1.0&x=2", which is
  // not version "1.0".
  if (query.starts_with("cv=")) client_version = Decoded(query.substr(3));
  if (client_version != _version) {
    // Another client version has no files here; the sample knows only its own.
    return JsonReply(boost::json::object{{"code", 1}, {"msg", "unknown client version " + client_version}});
  }
  std::map<std::string, std::filesystem::path> files;
  for (const std::filesystem::path& folder : {_release_folder, _hotfix_folder}) {
    for (const std::filesystem::path& name : ListFolder(folder)) {
      // The assignment replaces a release entry of the same name. Subfolders are skipped, and the
      // map's order makes the list sorted by name.
      if (std::filesystem::is_regular_file(folder / name)) files[name.string()] = folder / name;
    }
  }
  boost::json::array list;
  int64_t id = 1;
  for (const auto& [name, path] : files) {
    std::optional<Bytes> bytes = ReadFile(path);
    // Skipped before `id` advances, so the ids run 1, 2, 3 without gaps even when a file can't be
    // read.
    if (!bytes) continue;
    list.push_back(boost::json::object{{"id", id++},
                                       {"filename", name},
                                       {"version", _version},
                                       {"md5", Md5Hex(*bytes)},
                                       {"platform", 0},
                                       {"filesize", static_cast<int64_t>(bytes->size())}});
  }
  return JsonReply(boost::json::object{{"code", 0}, {"data", boost::json::object{{"hotFixList", list}, {"sh", 0}}}});
}

ServiceReply HotFixService::File(std::string_view name) const {
  std::optional<std::filesystem::path> path = Find(name);
  // A refused name, a missing file and a failed read all end in the same 404.
  std::optional<Bytes> bytes = path ? ReadFile(*path) : std::nullopt;
  if (!bytes) return {404, "text/plain", "no such file"};
  return {200, "application/octet-stream", std::string(bytes->begin(), bytes->end())};
}

std::optional<std::filesystem::path> HotFixService::Find(std::string_view name) const {
  if (!IsPlainName(name)) return std::nullopt;
  for (const std::filesystem::path& folder : {_hotfix_folder, _release_folder}) {
    std::filesystem::path path = folder / name;
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return std::nullopt;
}

}  // namespace brevink::sample
