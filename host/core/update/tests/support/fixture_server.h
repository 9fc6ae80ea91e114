#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rimbawan::host::update::testing {

struct FixtureResponse {
  int status = 200;
  std::string body;
  std::string location;        // sent as Location when not empty
  bool announceLength = true;  // false sends the body chunked, without a size
  // Sends this many bytes of the body and then nothing more until the server stops.
  std::optional<std::size_t> stallAfter;
};

// An HTTPS server on 127.0.0.1 with a certificate of the test CA, answering fixed responses by
// path. Unknown paths get 404.
class FixtureServer {
 public:
  FixtureServer();
  ~FixtureServer();
  FixtureServer(const FixtureServer&) = delete;
  FixtureServer& operator=(const FixtureServer&) = delete;

  void serve(const std::string& path, FixtureResponse response);
  std::string url(std::string_view path) const;
  int requests(std::string_view path) const;

 private:
  struct State;
  void acceptLoop();

  std::unique_ptr<State> state_;
  std::thread acceptor_;
};

}  // namespace rimbawan::host::update::testing
