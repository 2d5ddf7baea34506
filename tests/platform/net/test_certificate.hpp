// Certificates made on the spot for the TLS tests: an authority and a server certificate for one
// host name, signed by it.
#pragma once

#include <string>

namespace brevink::net_test {

struct TestCertificate {
  std::string authority_pem;  // what a client must trust
  std::string certificate_pem;
  std::string key_pem;
};

TestCertificate MakeTestCertificate(const std::string& host_name);

}  // namespace brevink::net_test
