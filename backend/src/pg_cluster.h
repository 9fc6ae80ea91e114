// The private PostgreSQL 15 cluster inside the data folder: created with initdb on first start,
// reachable only through a Unix socket in the folder, stopped with the backend.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rimbawan {

class PgCluster {
 public:
  // Throws ConfigError when the binaries are missing or the folder is unusable.
  explicit PgCluster(std::filesystem::path dataDir);
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  void start();
  void stop();
  // libpq connection string for the given database role.
  std::string conninfo(const std::string& user) const;

 private:
  struct RunAs {
    uid_t uid;
    gid_t gid;
  };
  int run(const std::vector<std::string>& argv, bool quiet) const;

  std::filesystem::path binDir_;
  std::filesystem::path clusterDir_;
  std::filesystem::path socketDir_;
  std::optional<RunAs> runAs_;  // set when we are root: PostgreSQL refuses to run as root
  bool running_ = false;
};

}  // namespace rimbawan
