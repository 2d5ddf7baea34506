// The sample server: the stand-in for the game's servers, on a loopback port, so that the client can
// be run without them: the hot-fix service, the account service and the game channel.
//
//   brevink-sample-server --release DIR --hotfix DIR --version TEXT --channel FILE
//                         [--port N] [--port-file FILE] [--drop-once] [--load-actions CODE,...]
//
// FILE is the client's server configuration, whose channel settings the two ends share. Port 0 (the
// default) takes a free one; the port in use is printed and written to the port file. With
// --drop-once the game channel hangs up once after each account's first heroes-and-bag reply; with
// --load-actions that reply carries only the actions of the listed codes.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "sample_server.hpp"

namespace {

struct Options {
  std::string release;
  std::string hotfix;
  std::string version;
  std::string channel;
  unsigned short port = 0;
  std::string port_file;
  std::string load_actions;
  bool drop_once = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  std::map<std::string, std::string*> texts{
      {"--release", &options.release}, {"--hotfix", &options.hotfix},       {"--version", &options.version},
      {"--channel", &options.channel}, {"--port-file", &options.port_file}, {"--load-actions", &options.load_actions}};
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--drop-once") {
      options.drop_once = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "brevink-sample-server: " << name << " needs a value\n";
      return false;
    }
    const std::string value = argv[++i];
    if (name == "--port") {
      try {
        const int port = std::stoi(value);
        if (port < 0 || port > 65535) throw std::out_of_range(value);
        options.port = static_cast<unsigned short>(port);
      } catch (const std::exception&) {
        std::cerr << "brevink-sample-server: --port " << value << " is not a port number\n";
        return false;
      }
    } else if (auto found = texts.find(name); found != texts.end()) {
      *found->second = value;
    } else {
      std::cerr << "brevink-sample-server: unknown option " << name << "\n";
      return false;
    }
  }
  if (options.release.empty() || options.hotfix.empty() || options.version.empty() || options.channel.empty()) {
    std::cerr << "brevink-sample-server: --release, --hotfix, --version and --channel are required\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  std::ifstream file(options.channel);
  std::stringstream text;
  text << file.rdbuf();
  brevink::sample::ChannelConfig channel;
  if (!file || !channel.Read(text.str())) {
    std::cerr << "brevink-sample-server: " << options.channel << ": not a server configuration\n";
    return 2;
  }
  channel.drop_once_after_load = options.drop_once;
  std::stringstream codes(options.load_actions);
  for (std::string code; std::getline(codes, code, ',');) {
    try {
      channel.load_actions.insert(std::stoi(code));
    } catch (const std::exception&) {
      std::cerr << "brevink-sample-server: --load-actions " << options.load_actions << ": not a list of codes\n";
      return 2;
    }
  }
  try {
    brevink::sample::SampleServer server(
        options.port, std::move(channel),
        brevink::sample::HotFixService(options.release, options.hotfix, options.version));
    const unsigned short port = server.Port();
    if (!options.port_file.empty()) std::ofstream(options.port_file) << port << "\n";
    std::cout << "sample server listening on 127.0.0.1:" << port << "\n" << std::flush;
    server.Wait();
  } catch (const std::exception& error) {
    std::cerr << "brevink-sample-server: " << error.what() << "\n";
    return 1;
  }
}
