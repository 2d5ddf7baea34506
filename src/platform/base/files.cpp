/*
 * Reads, writes, lists and removes files through POSIX calls and std::filesystem, and confines
 * relative paths to a root folder. The functions report failure by return value, and those that
 * replace a file also log the errno text. Both ways of replacing a file follow the same order:
 * flush the new bytes, rename them over the target, then flush the folder. ResolveInside works in
 * two stages, first on the text of the path and then on the path with its symbolic links resolved.
 */
#include "platform/base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/base/log.hpp"

namespace brevink {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kSharedMode = 0644;
constexpr mode_t kOwnerOnlyMode = 0600;

/// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  int Get() const { return _fd; }
  bool Valid() const { return _fd >= 0; }
  /// Closes now; false when the close reported an error (a delayed write error, for instance).
  bool Close() {
    // A second call does nothing, so the destructor may follow an explicit Close.
    if (_fd < 0) return true;
    int result = ::close(_fd);
    // Forgotten even after an error: the number may soon belong to another open file, which a
    // second close would hit.
    _fd = -1;
    return result == 0;
  }

 private:
  int _fd;
};

bool WriteAll(int fd, ByteSpan contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    // A write may take fewer bytes than asked, so each round goes on from `done`.
    ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// A rename changes the folder, not the file, so the folder needs its own flush to make the new
// name durable.
bool SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.Valid() && ::fsync(fd.Get()) == 0;
}

std::string ErrnoText() { return std::strerror(errno); }

/// The path's components without "." and empty ones; none when one is ".." or holds a NUL byte.
std::optional<fs::path> CleanRelative(const fs::path& relative) {
  const std::string& text = relative.native();
  // An absolute path must go because `root / path` would drop the root, and a NUL because C calls
  // would end the path there.
  if (text.empty() || text.find('\0') != std::string::npos || relative.has_root_path()) return std::nullopt;
  fs::path clean;
  for (const fs::path& part : relative) {
    if (part.empty() || part == ".") continue;
    // Refused even where the path would stay inside: "a/../b" gives none, while "./a//b" gives
    // "a/b".
    if (part == "..") return std::nullopt;
    clean /= part;
  }
  if (clean.empty()) return std::nullopt;
  return clean;
}

/// True when `inner` lies strictly below `outer`; both absolute and normal.
bool IsStrictlyBelow(const fs::path& outer, const fs::path& inner) {
  // A trailing slash yields an empty last component, which would spoil the comparison. Whole
  // components are compared, so "/data/app2" is not below "/data/app" although the text begins
  // alike.
  auto skip_empty = [](const fs::path& path) {
    std::vector<fs::path> parts;
    for (const fs::path& part : path) {
      if (!part.empty()) parts.push_back(part);
    }
    return parts;
  };
  std::vector<fs::path> outer_parts = skip_empty(outer);
  std::vector<fs::path> inner_parts = skip_empty(inner);
  return inner_parts.size() > outer_parts.size() &&
         std::equal(outer_parts.begin(), outer_parts.end(), inner_parts.begin());
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
  // Non-blocking, so that a named pipe in place of a file fails at once instead of hanging.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) return std::nullopt;
  struct stat info{};
  // Asks about the open descriptor rather than the path, so the answer concerns the very file that
  // is read below.
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  Bytes contents;
  // The size is only a hint; the loop reads until the end of the file, even if it grew or shrank
  // meanwhile.
  contents.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    contents.insert(contents.end(), chunk, chunk + got);
  }
  return contents;
}

bool WriteFileAtomic(const fs::path& path, ByteSpan contents, eFileMode mode) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  fs::path temporary = path;
  // Appends to the name itself, "save.dat" to "save.dat.tmp", which keeps both files in one folder
  // as the rename requires.
  temporary += ".tmp";
  auto fail = [&](std::string_view what) {
    // The message is built before the unlink, which could overwrite the errno of the step that
    // failed.
    LogError(std::string(what) + ": " + ErrnoText(), path.string());
    ::unlink(temporary.c_str());
    return false;
  };

  // A leftover from an interrupted write may carry another mode or owner: start afresh.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return fail("cannot remove old temporary file");
  mode_t bits = mode == eFileMode::OwnerOnly ? kOwnerOnlyMode : kSharedMode;
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, bits));
  if (!fd.Valid()) return fail("cannot create temporary file");
  // The umask can take bits away from the mode given to open; fchmod sets exactly 0600.
  if (mode == eFileMode::OwnerOnly && ::fchmod(fd.Get(), kOwnerOnlyMode) != 0) return fail("cannot restrict file");
  if (!WriteAll(fd.Get(), contents)) return fail("cannot write");
  // Must come before the rename, or a power cut could leave the new name on incomplete contents.
  if (::fsync(fd.Get()) != 0) return fail("cannot flush");
  // Closed by hand because the destructor would discard a late write error.
  if (!fd.Close()) return fail("cannot close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace");
  if (!SyncFolder(folder)) {
    // The new contents are in place; only their durability across a power cut is in doubt.
    LogWarning("cannot flush folder: " + ErrnoText(), path.string());
  }
  return true;
}

// Unlike WriteFileAtomic, a failure here leaves `from` on disk for the caller to deal with.
bool ReplaceFileWith(const fs::path& path, const fs::path& from) {
  auto fail = [&](std::string_view what) {
    LogError(std::string(what) + ": " + ErrnoText(), path.string());
    return false;
  };
  {
    FileDescriptor fd(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.Valid()) return fail("cannot open the new contents");
    if (::fsync(fd.Get()) != 0) return fail("cannot flush");
  }
  if (::rename(from.c_str(), path.c_str()) != 0) return fail("cannot replace");
  fs::path folder = path.parent_path();
  if (!SyncFolder(folder.empty() ? fs::path(".") : folder)) {
    LogWarning("cannot flush folder: " + ErrnoText(), path.string());
  }
  return true;
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool RemoveFile(const fs::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool CreateFolders(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Asked separately because create_directories also returns false when the folder was already
  // there.
  return fs::is_directory(path, error);
}

std::vector<fs::path> ListFolder(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code error;
  // An error part way ends the loop, and the names read so far are returned.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename());
  }
  std::sort(names.begin(), names.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return names;
}

bool IsPlainFileName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the search set; without it the literal would end there.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> ResolveInside(const fs::path& root, const fs::path& relative) {
  std::optional<fs::path> clean = CleanRelative(relative);
  if (!clean) return std::nullopt;
  fs::path joined = root / *clean;
  std::error_code error;
  fs::path absolute_root = fs::absolute(root, error);
  if (error) return std::nullopt;
  // The root is resolved too, so that a root reached through a symbolic link still matches the
  // paths below it.
  fs::path real_root = fs::weakly_canonical(absolute_root, error);
  if (error) return std::nullopt;
  // Resolves links in the part that exists and keeps the rest as text, so a file yet to be created
  // passes. With "link" pointing to "/etc", "link/x" becomes "/etc/x" and is refused below.
  fs::path real_joined = fs::weakly_canonical(absolute_root / *clean, error);
  if (error) return std::nullopt;
  if (!IsStrictlyBelow(real_root, real_joined)) return std::nullopt;
  return joined;
}

}  // namespace brevink
