// Whole-file reads and atomic writes, folder listing, and the one check that keeps a relative path taken
// from data (a resource name, a downloaded file name) inside its root folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/bytes.hpp"

namespace brevink {

enum class eFileMode : int32_t {
  Shared = 0,     // read and write for the owner, read for others (less under a stricter umask)
  OwnerOnly = 1,  // read and write for the owner alone
};

/// The whole contents of a regular file; none when it is missing, a folder, or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

/// Replaces `path` with `contents` so that a crash at any moment leaves either the old or the new
/// contents: the bytes go to "<name>.tmp" in the same folder, are flushed to disk, and the temporary
/// file is renamed over `path` before the folder itself is flushed. A leftover temporary file from an
/// interrupted write is replaced. Logs an error naming the path and returns false on failure.
bool WriteFileAtomic(const std::filesystem::path& path, ByteSpan contents, eFileMode mode = eFileMode::Shared);

/// Puts the finished file `from` in place of `path` as WriteFileAtomic does with its temporary file:
/// `from` is flushed to disk, renamed over `path` (both in one folder), and the folder is flushed.
/// Logs an error naming the path and returns false on failure, leaving `path` as it was.
bool ReplaceFileWith(const std::filesystem::path& path, const std::filesystem::path& from);

/// True for a regular file (after following symbolic links); false for folders and missing paths.
bool FileExists(const std::filesystem::path& path);

/// Removes a file (never a folder); true when nothing is left at `path`, also when nothing was there.
bool RemoveFile(const std::filesystem::path& path);

/// Creates a folder with its missing parents; true when the folder exists afterwards.
bool CreateFolders(const std::filesystem::path& path);

/// Names of the entries of a folder (files and folders), sorted by their bytes; empty when it is missing.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

/// A name that names an entry of the folder it is joined to and nothing else: not empty, "." or "..",
/// and without a separator ('/' or '\\') or a NUL byte.
bool IsPlainFileName(std::string_view name);

/// `root` joined with `relative`, or none when `relative` is empty, absolute, holds a NUL byte or a ".."
/// component, or leads (also through symbolic links that exist) to anything but an entry below `root`.
/// "." components and repeated separators are dropped.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   const std::filesystem::path& relative);

}  // namespace brevink
