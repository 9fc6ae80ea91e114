#include "config.h"

#include <cstdlib>

namespace rimbawan {

namespace {

std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

long parseNumber(const std::string& text, const char* what, long min, long max) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < min || v > max) {
    throw ConfigError(std::string(what) + " tidak valid: " + text);
  }
  return v;
}

void seconds(const char* name, std::chrono::seconds& value) {
  if (auto v = env(name)) value = std::chrono::seconds(parseNumber(*v, name, 1, 86400));
}

std::filesystem::path existingDir(const std::string& flag, const std::string& value) {
  if (!std::filesystem::is_directory(value)) {
    throw ConfigError(flag + ": folder tidak ada: " + value);
  }
  return value;
}

}  // namespace

Config loadConfig(const std::vector<std::string>& args) {
  Config c;
  if (auto v = env("RIMBAWAN_BACKEND_DATA")) c.dataDir = *v;
  if (auto v = env("RIMBAWAN_BACKEND_HOST")) c.host = *v;
  if (auto v = env("RIMBAWAN_BACKEND_PORT")) {
    c.port = static_cast<uint16_t>(parseNumber(*v, "RIMBAWAN_BACKEND_PORT", 0, 65535));
  }
  if (auto v = env("RIMBAWAN_PUBLIC_URL")) {
    while (!v->empty() && v->back() == '/') v->pop_back();
    c.publicUrl = *v;
  }
  if (auto v = env("RIMBAWAN_CORS_ORIGINS")) {
    size_t start = 0;
    while (start <= v->size()) {
      size_t comma = v->find(',', start);
      std::string item =
          v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      while (!item.empty() && item.front() == ' ') item.erase(item.begin());
      while (!item.empty() && item.back() == ' ') item.pop_back();
      if (!item.empty()) c.extraCorsOrigins.push_back(item);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  c.autoconfirm = env("RIMBAWAN_AUTH_AUTOCONFIRM").value_or("") == "1";
  if (auto v = env("RIMBAWAN_BACKEND_BODY_LIMIT")) {
    c.limits.body =
        static_cast<size_t>(parseNumber(*v, "RIMBAWAN_BACKEND_BODY_LIMIT", 1024, 1L << 30));
  }
  seconds("RIMBAWAN_BACKEND_IDLE_TIMEOUT", c.limits.idle);
  seconds("RIMBAWAN_BACKEND_HEADER_TIMEOUT", c.limits.header);
  seconds("RIMBAWAN_BACKEND_STALL_TIMEOUT", c.limits.stall);
  if (auto v = env("RIMBAWAN_BACKEND_MAX_CONNECTIONS")) {
    c.limits.connections =
        static_cast<size_t>(parseNumber(*v, "RIMBAWAN_BACKEND_MAX_CONNECTIONS", 1, 1000000));
  }
  if (auto v = env("RIMBAWAN_AUTH_MAIL_INTERVAL")) {
    c.mailIntervalSeconds =
        static_cast<int>(parseNumber(*v, "RIMBAWAN_AUTH_MAIL_INTERVAL", 0, 86400));
  }
  c.jwtSecret = env("RIMBAWAN_JWT_SECRET");
  if (c.jwtSecret && c.jwtSecret->size() < 32) {
    throw ConfigError("RIMBAWAN_JWT_SECRET terlalu pendek (minimal 32 karakter)");
  }
  c.smtpUrl = env("RIMBAWAN_SMTP_URL");
  if (auto v = env("RIMBAWAN_SMTP_FROM")) c.smtpFrom = *v;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag != "--platform" && flag != "--migrations" && flag != "--web") {
      throw ConfigError("opsi tidak dikenal: " + flag);
    }
    if (i + 1 >= args.size()) throw ConfigError(flag + " perlu sebuah folder");
    auto dir = existingDir(flag, args[++i]);
    if (flag == "--platform") c.platformDir = dir;
    if (flag == "--migrations") c.migrationDirs.push_back(dir);
    if (flag == "--web") c.webDir = dir;
  }
  return c;
}

}  // namespace rimbawan
