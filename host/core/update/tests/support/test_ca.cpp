/*
 * Has the openssl command line make a throwaway certificate authority and a server certificate
 * signed by it, and hands out their paths. The first testCa() call does all the work in the
 * constructor of a static object: folder, extension file, authority, signing request, signed
 * certificate. Later calls return the same paths, and the destructor deletes the folder at program
 * exit.
 */
#include "host/core/update/tests/support/test_ca.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace rimbawan::host::update::testing {
namespace {

void run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
    throw std::runtime_error("failed: " + command);
  }
}

struct OwnedCa {
  TestCa ca;
  OwnedCa() {
    // The process id keeps test programs that run at the same time out of each other's folders.
    auto base =
        std::filesystem::temp_directory_path() / ("rimbawan-ca-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base);
    ca = {base, base / "ca.pem", base / "server.pem", base / "server.key"};
    const std::string d = base.string() + "/";
    // Clients compare an IP address in a URL with the IP entry of subjectAltName.
    std::ofstream(d + "server.ext") << "basicConstraints=CA:FALSE\n"
                                       "keyUsage=digitalSignature\n"
                                       "extendedKeyUsage=serverAuth\n"
                                       "subjectAltName=IP:127.0.0.1\n";
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    run("openssl req -x509" + ec + " -keyout " + d + "ca.key -out " + d +
        "ca.pem -days 2 -subj '/CN=Rimbawan Test CA'"
        " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign");
    run("openssl req" + ec + " -keyout " + d + "server.key -out " + d +
        "server.csr -subj /CN=127.0.0.1");
    run("openssl x509 -req -in " + d + "server.csr -CA " + d + "ca.pem -CAkey " + d +
        "ca.key -CAcreateserial -days 2 -out " + d + "server.pem -extfile " + d + "server.ext");
  }
  ~OwnedCa() {
    std::error_code ignored;
    std::filesystem::remove_all(ca.folder, ignored);
  }
};

}  // namespace

const TestCa& testCa() {
  static const OwnedCa owned;
  return owned.ca;
}

}  // namespace rimbawan::host::update::testing
