// Packs the sample's release files: each data file enciphered with the client's asset cipher under
// its own name in one flat folder, with a plain "FileList.csv" naming them, and optionally a second
// folder holding one of them changed, which the sample server offers as the hot fix.
//
//   brevink-pack --config GameConfig.json --out DIR [--changed NAME --changed-out DIR] FILE...
//
// The key and IV are the configuration's "_asset_key" and "_asset_iv". A FILE that does not exist is
// left out, so the sample packs what it has.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/core/my_encrpt.hpp"
#include "platform/base/files.hpp"
#include "platform/base/json.hpp"
#include "platform/engine/engine.hpp"

namespace {

using brevink::Bytes;

struct Options {
  std::filesystem::path config;
  std::filesystem::path out;
  std::string changed;
  std::filesystem::path changed_out;
  std::vector<std::filesystem::path> files;
};

int Fail(const std::string& what) {
  std::cerr << "brevink-pack: " << what << "\n";
  return 1;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const bool takes_value = name == "--config" || name == "--out" || name == "--changed" || name == "--changed-out";
    if (!takes_value) {
      if (name.starts_with("--")) return std::nullopt;
      options.files.emplace_back(name);
      continue;
    }
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (name == "--config") options.config = value;
    if (name == "--out") options.out = value;
    if (name == "--changed") options.changed = value;
    if (name == "--changed-out") options.changed_out = value;
  }
  if (options.config.empty() || options.out.empty() || options.changed.empty() != options.changed_out.empty()) {
    return std::nullopt;
  }
  return options;
}

bool LoadKey(const std::filesystem::path& config) {
  std::optional<Bytes> text = brevink::ReadFile(config);
  if (!text) return false;
  brevink::JsonParseResult json = brevink::ParseJson(std::string(text->begin(), text->end()));
  if (!json) return false;
  return brevink::MyEncrpt::SetAssetKey(brevink::GetString(*json.value, "_asset_key"),
                                        brevink::GetString(*json.value, "_asset_iv"));
}

bool WriteCiphered(const std::filesystem::path& path, const Bytes& plain) {
  std::optional<Bytes> cipher = brevink::MyEncrpt::EncryptAssetData(plain);
  return cipher && brevink::WriteFileAtomic(path, *cipher);
}

/// The changed copy: the same content with one more line break, which every packed format ignores.
Bytes Changed(Bytes plain) {
  plain.push_back('\n');
  return plain;
}

}  // namespace

int main(int argc, char** argv) {
  brevink::Engine engine;  // holds the asset key
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    return Fail("usage: brevink-pack --config FILE --out DIR [--changed NAME --changed-out DIR] FILE...");
  }
  if (!LoadKey(options->config)) return Fail("no usable _asset_key and _asset_iv in " + options->config.string());
  if (!brevink::CreateFolders(options->out)) return Fail("cannot create " + options->out.string());
  if (!options->changed_out.empty() && !brevink::CreateFolders(options->changed_out)) {
    return Fail("cannot create " + options->changed_out.string());
  }

  std::string list = "filename\n";
  for (const std::filesystem::path& file : options->files) {
    if (!std::filesystem::exists(file)) continue;
    std::optional<Bytes> plain = brevink::ReadFile(file);
    if (!plain) return Fail("cannot read " + file.string());
    const std::string name = file.filename().string();
    if (!WriteCiphered(options->out / name, *plain)) return Fail("cannot write " + (options->out / name).string());
    list += name + "\n";
    if (name == options->changed && !WriteCiphered(options->changed_out / name, Changed(*plain))) {
      return Fail("cannot write " + (options->changed_out / name).string());
    }
  }
  if (!brevink::WriteFileAtomic(options->out / "FileList.csv", brevink::ToBytes(list))) {
    return Fail("cannot write the file list in " + options->out.string());
  }
  return 0;
}
