// Start-up settings of the backend, read from the command line and the environment.
#pragma once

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
  size_t bodyLimit = 8 * 1024 * 1024;
  int mailIntervalSeconds = 60;          // the same address gets at most one mail per interval
  std::optional<std::string> jwtSecret;  // else generated into the data folder
  std::optional<std::string> smtpUrl;
  std::string smtpFrom = "Rimbawan <no-reply@localhost>";
};

// argv without the program name; env lookups go through getenv.
Config loadConfig(const std::vector<std::string>& args);

}  // namespace rimbawan
