// Start-up settings of the backend, read from the command line and the environment.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rimbawan {

// Bad configuration: reported as one line on stderr, exit code 2.
struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What one HTTP connection may take from the server. The times bound peers that hold a connection
// without using it; none bounds a body as a whole, so a slow upload goes on while bytes arrive.
struct HttpLimits {
  size_t body = 8 * 1024 * 1024;    // largest request body in bytes
  std::chrono::seconds idle{60};    // a quiet keep-alive connection, also before its first request
  std::chrono::seconds header{30};  // from a request's first byte to its complete head
  std::chrono::seconds stall{60};   // a body or an answer that moves no byte
  size_t connections = 512;         // served at once; WebSockets handed over do not count
};

struct Config {
  std::filesystem::path dataDir = "var/backend";
  std::string host = "127.0.0.1";
  uint16_t port = 54321;
  std::optional<std::filesystem::path> platformDir;
  std::vector<std::filesystem::path> migrationDirs;
  std::optional<std::filesystem::path> webDir;
  std::optional<std::string> publicUrl;  // else http://host:port
  std::vector<std::string> extraCorsOrigins;
  bool autoconfirm = false;
  HttpLimits limits;
  int mailIntervalSeconds = 60;          // the same address gets at most one mail per interval
  std::optional<std::string> jwtSecret;  // else generated into the data folder
  std::optional<std::string> smtpUrl;
  std::string smtpFrom = "Rimbawan <no-reply@localhost>";
};

// argv without the program name; env lookups go through getenv.
Config loadConfig(const std::vector<std::string>& args);

}  // namespace rimbawan
