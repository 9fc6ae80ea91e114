#pragma once

#include <filesystem>

namespace rimbawan::host::update::testing {

// A certificate authority made for one test run, and a server certificate for 127.0.0.1
// signed by it. Nothing outside the temporary folder trusts it.
struct TestCa {
  std::filesystem::path folder;
  std::filesystem::path caCert;
  std::filesystem::path serverCert;
  std::filesystem::path serverKey;
};

// Made once per test program (openssl on the command line), removed when the program ends.
const TestCa& testCa();

}  // namespace rimbawan::host::update::testing
