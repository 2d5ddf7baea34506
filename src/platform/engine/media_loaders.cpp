/*
 * Registers by file extension the functions that turn picture and sound files into assets. Both
 * read bytes through FileBytes, take size or format from them, and build an asset that remembers
 * its source file; the bytes themselves are dropped on return. A file that cannot be read or
 * recognised is logged and gives null.
 */
#include "platform/engine/media_loaders.hpp"

#include <algorithm>
#include <fstream>

#include "platform/base/bytes.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/audio.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

namespace {

/// The first `limit` bytes of a file (all of it by default); none when it cannot be read.
std::optional<Bytes> FileBytes(const std::filesystem::path& file, std::size_t limit = SIZE_MAX) {
  // With an error code, file_size reports a missing file here instead of throwing.
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream stream(file, std::ios::binary);
  if (error || !stream) return std::nullopt;
  // The limit caps the buffer, so a large picture costs no more than its header.
  Bytes bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Cut to what was really read, in case the file yields fewer bytes than its reported size.
  bytes.resize(static_cast<std::size_t>(stream.gcount()));
  return bytes;
}

std::string FileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<Asset> LoadPng(const std::filesystem::path& file, std::string_view path) {
  // A PNG's signature (8), chunk length and type (8) and width and height (8) fill the first 24
  // bytes.
  constexpr std::size_t kHeaderBytes = 24;
  auto bytes = FileBytes(file, kHeaderBytes);
  auto size = bytes ? ReadPngSize(*bytes) : std::nullopt;
  if (!size) {
    LogError(file.string() + ": not a PNG picture");
    return nullptr;
  }
  return Texture::Picture(FileName(path), file, *size);
}

std::shared_ptr<Asset> LoadSound(const std::filesystem::path& file, std::string_view path) {
  auto bytes = FileBytes(file);
  std::optional<SoundFormat> format;
  // The comparison is case-sensitive, and any extension other than ".ogg" is read as WAV. An
  // unreadable file leaves `format` empty and ends in the same error.
  if (bytes) format = file.extension() == ".ogg" ? ReadOggFormat(*bytes) : ReadWavFormat(*bytes);
  if (!format) {
    LogError(file.string() + ": not a sound file that can be read");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(FileName(path), static_cast<float>(format->length), format->channels,
                                          format->frequency);
  clip->SetSourceFile(file);
  return clip;
}

}  // namespace

void RegisterMediaLoaders(Resources& resources) {
  resources.RegisterLoader(typeid(Texture), {".png"}, LoadPng);
  resources.RegisterLoader(typeid(AudioClip), {".wav", ".ogg"}, LoadSound);
}

}  // namespace brevink
