#include "backend.h"

#include <set>
#include <thread>

#include "functions/login_qr.h"
#include "functions/undang_supplier.h"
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
      server_(std::make_unique<HttpServer>(config.host, config.port, config.limits)),
      cluster_(config.dataDir),
      keys_(loadOrCreateKeys(config.dataDir, config.jwtSecret)) {
  std::string host = config.host == "0.0.0.0" ? "127.0.0.1" : config.host;
  url_ = "http://" + host + ":" + std::to_string(server_->port());
  std::string publicUrl = config.publicUrl.value_or(url_);
  std::set<std::string> origins = corsOrigins(config, server_->port(), publicUrl);
  server_->setCors(Cors(origins));

  cluster_.start();
  {
    PgConnection admin(cluster_.conninfo("postgres"));
    if (config.platformDir) applyMigrations(admin, *config.platformDir, "platform");
    for (const auto& dir : config.migrationDirs) applyMigrations(admin, dir, "");
  }
  size_t threads = std::max<size_t>(4, std::thread::hardware_concurrency());
  adminPool_ = std::make_unique<PgPool>(cluster_.conninfo("postgres"), threads);
  apiPool_ = std::make_unique<PgPool>(cluster_.conninfo("authenticator"), threads);

  {
    PgConnection admin(cluster_.conninfo("postgres"));
    catalog_.set(rest::Catalog::load(admin, "public"));
  }
  schemaWatcher_ = std::make_unique<rest::SchemaWatcher>(
      cluster_.conninfo("postgres"),
      [this](PgConnection& db) { catalog_.set(rest::Catalog::load(db, "public")); });
  rest_ = std::make_unique<rest::RestService>(*apiPool_, catalog_, keys_.jwtSecret);
  server_->route("/rest/v1", [this](const Request& req) { return rest_->handle(req); });
  mailer_ =
      std::make_unique<auth::Mailer>(config.dataDir / "outbox", config.smtpUrl, config.smtpFrom);
  auth::AuthSettings authSettings;
  authSettings.jwtSecret = keys_.jwtSecret;
  authSettings.issuer = publicUrl + "/auth/v1";
  authSettings.publicUrl = publicUrl;
  authSettings.autoconfirm = config.autoconfirm;
  authSettings.mailIntervalSeconds = config.mailIntervalSeconds;
  auth_ = std::make_unique<auth::AuthService>(
      *adminPool_, authSettings, auth::RedirectPolicy(publicUrl + "/", origins), *mailer_);
  server_->route("/auth/v1", [this](const Request& req) { return auth_->handle(req); });
  realtime_ = std::make_unique<realtime::RealtimeService>(
      cluster_.conninfo("postgres"), cluster_.conninfo("authenticator"), keys_.jwtSecret);
  server_->route("/realtime/v1/api/broadcast",
                 [this](const Request& req) { return realtime_->broadcastOverHttp(req); });
  server_->upgrade("/realtime/v1/websocket", [this](boost::asio::ip::tcp::socket s, Request r) {
    realtime_->accept(std::move(s), std::move(r));
  });
  storage_ = std::make_unique<storage::StorageService>(*apiPool_, *adminPool_,
                                                       config.dataDir / "storage", keys_.jwtSecret);
  server_->route("/storage/v1", [this](const Request& req) { return storage_->handle(req); });
  functions_ = std::make_unique<functions::FunctionService>(keys_.jwtSecret);
  functions_->add("login-qr", functions::loginQr(*apiPool_));
  functions_->add("undang-supplier",
                  functions::undangSupplier(
                      *apiPool_, {[this](const Request& req) { return auth_->handle(req); },
                                  keys_.serviceRoleKey, publicUrl + "/supplier/"}));
  server_->route("/functions/v1", [this](const Request& req) { return functions_->handle(req); });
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
  if (realtime_) realtime_->stopChanges();
  if (server_) server_->stop();
  server_.reset();
  schemaWatcher_.reset();
  realtime_.reset();
  storage_.reset();
  apiPool_.reset();
  adminPool_.reset();
  cluster_.stop();
}

}  // namespace rimbawan
