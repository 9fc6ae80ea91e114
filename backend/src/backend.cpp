#include "backend.h"

#include <set>
#include <thread>

#include "konfigurasi.h"
#include "migrations.h"
#include "static_files.h"

namespace rimbawan {

namespace {

std::set<std::string> corsOrigins(const Config& c, uint16_t port, const std::string& publicUrl) {
  std::set<std::string> o = {"http://localhost:5173",
                             "http://127.0.0.1:5173",
                             "rimbawan-app://app",
                             publicUrl,
                             "http://127.0.0.1:" + std::to_string(port),
                             "http://localhost:" + std::to_string(port)};
  o.insert(c.extraCorsOrigins.begin(), c.extraCorsOrigins.end());
  return o;
}

}  // namespace

Backend::Backend(const Config& config)
    : config_(config),
      server_(std::make_unique<HttpServer>(config.host, config.port, config.bodyLimit)),
      cluster_(config.dataDir),
      keys_(loadOrCreateKeys(config.dataDir)) {
  std::string host = config.host == "0.0.0.0" ? "127.0.0.1" : config.host;
  url_ = "http://" + host + ":" + std::to_string(server_->port());
  std::string publicUrl = config.publicUrl.value_or(url_);
  server_->setCors(Cors(corsOrigins(config, server_->port(), publicUrl)));

  cluster_.start();
  {
    PgConnection admin(cluster_.conninfo("postgres"));
    if (config.platformDir) applyMigrations(admin, *config.platformDir, "platform");
    for (const auto& dir : config.migrationDirs) applyMigrations(admin, dir, "");
  }
  size_t threads = std::max<size_t>(4, std::thread::hardware_concurrency());
  adminPool_ = std::make_unique<PgPool>(cluster_.conninfo("postgres"), threads);
  apiPool_ = std::make_unique<PgPool>(cluster_.conninfo("authenticator"), threads);

  server_->route("/konfigurasi.json", konfigurasiHandler(publicUrl, keys_.anonKey));
  server_->route("/auth/v1/health", [](const Request&) {
    return jsonResponse(http::status::ok,
                        {{"version", "rimbawan"},
                         {"name", "GoTrue"},
                         {"description", "GoTrue is a user registration and authentication API"}});
  });
  if (config.webDir) server_->route("/", staticFiles(*config.webDir));
  server_->start(threads);
}

Backend::~Backend() { stop(); }

void Backend::stop() {
  if (server_) server_->stop();
  server_.reset();
  apiPool_.reset();
  adminPool_.reset();
  cluster_.stop();
}

}  // namespace rimbawan
