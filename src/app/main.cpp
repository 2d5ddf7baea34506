#include <cstdio>
#include <string>
#include <vector>

#include "app/client.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  brevink::ParsedOptions parsed = brevink::ParseClientOptions(arguments);
  if (!parsed.options) {
    std::fprintf(parsed.exit_code == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exit_code;
  }
  return brevink::RunClient(*parsed.options);
}
