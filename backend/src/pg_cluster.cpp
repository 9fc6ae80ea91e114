/*
 * Runs a PostgreSQL server as a child of the backend by calling initdb and pg_ctl. The constructor
 * finds the programs and prepares folders and ownership, start creates the cluster if needed and
 * launches it, and stop shuts it down. These steps go through run, which forks, drops root when
 * runAs_ is set, and waits for the program to end. Clients then connect with the string from
 * conninfo.
 */
#include "pg_cluster.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "config.h"
#include "signals.h"

namespace fs = std::filesystem;

namespace rimbawan {

namespace {

fs::path findBinDir() {
  std::array<char, 512> buf{};
  std::string out;
  if (FILE* p = popen("pg_config --bindir 2>/dev/null", "r")) {
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  // The folder named by pg_config is tried first, then the fixed one. Both must hold all three
  // programs, because pg_config can be installed without the server.
  for (const fs::path& dir : {fs::path(out), fs::path("/usr/lib/postgresql/15/bin")}) {
    if (!dir.empty() && fs::exists(dir / "initdb") && fs::exists(dir / "pg_ctl") &&
        fs::exists(dir / "postgres")) {
      return dir;
    }
  }
  throw ConfigError("program PostgreSQL (initdb, pg_ctl) tidak ditemukan; pasang postgresql-15");
}

}  // namespace

PgCluster::PgCluster(fs::path dataDir)
    : binDir_(findBinDir()), clusterDir_(dataDir / "postgres"), socketDir_(dataDir / "run") {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || access(dataDir.c_str(), W_OK) != 0) {
    throw ConfigError("folder data tidak bisa ditulis: " + dataDir.string());
  }
  if (geteuid() == 0) {
    const passwd* pw = getpwnam("postgres");
    if (pw == nullptr) pw = getpwnam("nobody");
    if (pw == nullptr) throw ConfigError("tidak ada pengguna tanpa hak root untuk PostgreSQL");
    runAs_ = RunAs{pw->pw_uid, pw->pw_gid};
    // The cluster user must reach its folders; the data folder itself stays unreadable to it.
    fs::permissions(dataDir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  for (const auto& dir : {clusterDir_, socketDir_}) {
    fs::create_directories(dir, ec);
    if (ec) throw ConfigError("folder data tidak bisa ditulis: " + dir.string());
    // PostgreSQL refuses a data directory that is open to others, so each folder is limited to its
    // owner before being handed to the cluster user.
    fs::permissions(dir, fs::perms::owner_all);
    if (runAs_ && chown(dir.c_str(), runAs_->uid, runAs_->gid) != 0) {
      throw ConfigError("folder data tidak bisa diserahkan ke pengguna PostgreSQL: " +
                        dir.string());
    }
  }
  if (runAs_) {
    // Every parent must be traversable by the cluster user, or postgres cannot open its folder.
    for (fs::path p = fs::absolute(dataDir).parent_path(); !p.empty(); p = p.parent_path()) {
      struct stat st {};
      if (stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXOTH) == 0) {
        throw ConfigError("folder " + p.string() + " tidak bisa dilalui pengguna PostgreSQL");
      }
      if (p == p.root_path()) break;
    }
  }
}

PgCluster::~PgCluster() { stop(); }

// Returns the program's exit code, or -1 when the fork failed or a signal ended it. The child
// itself exits with 126 if it cannot drop root and 127 if the program cannot be executed.
int PgCluster::run(const std::vector<std::string>& argv, bool quiet) const {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // A blocked signal mask survives fork and exec, so without this PostgreSQL would inherit the
    // mask main sets up.
    unblockStopSignals();
    // Own session: Ctrl-C in the terminal reaches only us, and we stop the cluster in order.
    setsid();
    if (quiet) {
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    } else {
      dup2(STDERR_FILENO, STDOUT_FILENO);  // stdout carries only the ready lines
    }
    if (runAs_) {
      // The order matters: once setuid has given up root, the process may no longer change its
      // groups.
      if (setgroups(0, nullptr) != 0 || setgid(runAs_->gid) != 0 || setuid(runAs_->uid) != 0) {
        _exit(126);
      }
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  // A signal can interrupt the wait; only EINTR is retried, so the child is still reaped and its
  // status read.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PgCluster::start() {
  fs::path log = socketDir_ / "postgres.log";
  // PG_VERSION exists in an initialised cluster, so its absence means initdb has yet to run here.
  if (!fs::exists(clusterDir_ / "PG_VERSION")) {
    int rc = run({(binDir_ / "initdb").string(), "-D", clusterDir_.string(), "-U", "postgres", "-E",
                  "UTF8", "--locale=C.UTF-8", "--auth-local=trust", "--auth-host=reject"},
                 true);
    if (rc != 0) throw ConfigError("initdb gagal membuat cluster di " + clusterDir_.string());
  }
  // A previous run that was killed hard can leave its cluster running: stop it first.
  if (run({(binDir_ / "pg_ctl").string(), "-D", clusterDir_.string(), "status"}, true) == 0) {
    run({(binDir_ / "pg_ctl").string(), "-D", clusterDir_.string(), "-m", "fast", "-w", "stop"},
        true);
  }
  // pg_ctl passes these options through a shell, which removes the single quotes; the empty
  // listen_addresses turns TCP off. Logical WAL level is required by the replication slot of the
  // realtime change stream.
  std::string options = "-c listen_addresses='' -c unix_socket_directories='" +
                        socketDir_.string() +
                        "' -c max_connections=200 -c wal_level=logical -c timezone=UTC";
  // With -w, pg_ctl returns once the server accepts connections or 60 seconds have passed, so
  // callers may connect right after start.
  int rc = run({(binDir_ / "pg_ctl").string(), "-D", clusterDir_.string(), "-l", log.string(), "-o",
                options, "-w", "-t", "60", "start"},
               true);
  if (rc != 0) {
    throw ConfigError("PostgreSQL tidak bisa dijalankan; lihat " + log.string());
  }
  running_ = true;
}

void PgCluster::stop() {
  if (!running_) return;
  // Cleared first, so the destructor does nothing after an explicit stop.
  running_ = false;
  run({(binDir_ / "pg_ctl").string(), "-D", clusterDir_.string(), "-m", "fast", "-w", "stop"},
      true);
}

std::string PgCluster::conninfo(const std::string& user) const {
  return "host=" + socketDir_.string() + " dbname=postgres user=" + user +
         " application_name=rimbawan-backend";
}

}  // namespace rimbawan
