// The sample server: the stand-in for the game's servers, on a loopback port, so that the client can
// be run without them. It serves one request at a time; each service answers the paths it owns.
//
//   brevink-sample-server --release DIR --hotfix DIR --version TEXT [--port N] [--port-file FILE]
//
// Port 0 (the default) takes a free one; the port in use is printed and written to the port file.
#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "hotfix_service.hpp"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t kMaxRequestBytes = 64 * 1024;

struct Options {
  std::string release;
  std::string hotfix;
  std::string version;
  unsigned short port = 0;
  std::string port_file;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  std::map<std::string, std::string*> texts{{"--release", &options.release},
                                            {"--hotfix", &options.hotfix},
                                            {"--version", &options.version},
                                            {"--port-file", &options.port_file}};
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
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
  if (options.release.empty() || options.hotfix.empty() || options.version.empty()) {
    std::cerr << "brevink-sample-server: --release, --hotfix and --version are required\n";
    return false;
  }
  return true;
}

void Serve(tcp::socket& socket, const brevink::sample::HotFixService& hotfix) {
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  parser.body_limit(kMaxRequestBytes);
  beast::error_code error;
  http::read(socket, buffer, parser, error);
  if (error) return;
  const auto& request = parser.get();

  http::response<http::string_body> response;
  response.version(request.version());
  response.keep_alive(false);
  std::optional<brevink::sample::ServiceReply> reply;
  if (request.method() == http::verb::get) reply = hotfix.Handle(request.target());
  if (!reply) reply = brevink::sample::ServiceReply{404, "text/plain", "not found"};
  response.result(static_cast<unsigned>(reply->status));
  response.set(http::field::content_type, reply->content_type);
  response.body() = std::move(reply->body);
  response.prepare_payload();
  http::write(socket, response, error);
  socket.shutdown(tcp::socket::shutdown_both, error);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  const brevink::sample::HotFixService hotfix(options.release, options.hotfix, options.version);

  try {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), options.port));
    const unsigned short port = acceptor.local_endpoint().port();
    if (!options.port_file.empty()) {
      std::ofstream(options.port_file) << port << "\n";
    }
    std::cout << "sample server listening on 127.0.0.1:" << port << std::endl;
    for (;;) {
      tcp::socket socket(io);
      acceptor.accept(socket);
      Serve(socket, hotfix);
    }
  } catch (const std::exception& error) {
    std::cerr << "brevink-sample-server: " << error.what() << "\n";
    return 1;
  }
}
