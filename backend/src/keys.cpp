/*
 * Produces the project's JWT secret and API keys, and supplies the random helpers other code draws
 * on. A start first tries keys.json in the data folder; when that is absent, or the caller's
 * secret differs from the stored one, a new set is signed and written. Random text comes from
 * OpenSSL through randomBytes, which randomHex turns into hex digits.
 */
#include "keys.h"

#include <openssl/rand.h>

#include <boost/json.hpp>
#include <chrono>
#include <fstream>
#include <sstream>

#include "config.h"
#include "durable_file.h"
#include "jwt.h"

namespace json = boost::json;
namespace fs = std::filesystem;

namespace rimbawan {

std::string randomBytes(size_t n) {
  std::string out(n, '\0');
  // RAND_bytes reports success only with 1. Any other result throws, so a caller never receives
  // the zero-filled buffer as if it were random.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1) {
    throw std::runtime_error("random generator failed");
  }
  return out;
}

std::string randomHex(size_t bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string raw = randomBytes(bytes), out;
  // The loop variable is unsigned so that bytes from 0x80 up index kHex correctly. Each byte gives
  // two digits, high half first: 0xAF becomes "af", and 6 bytes become 12 characters.
  for (unsigned char c : raw) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out;
}

namespace {

std::string apiKey(const std::string& role, const std::string& secret) {
  long long now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // Ten years, like the keys of a hosted project.
  return signJwt({{"iss", "rimbawan"}, {"role", role}, {"iat", now}, {"exp", now + 315360000}},
                 secret);
}

}  // namespace

ProjectKeys loadOrCreateKeys(const fs::path& dataDir, const std::optional<std::string>& secret) {
  fs::path file = dataDir / "keys.json";
  if (fs::exists(file)) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    boost::system::error_code ec;
    json::value v = json::parse(ss.str(), ec);
    // A damaged file stops the start instead of being overwritten, since fresh keys would no
    // longer match those clients already hold.
    if (ec || !v.is_object()) throw ConfigError("berkas kunci rusak: " + file.string());
    const auto& o = v.as_object();
    auto text = [&](const char* k) -> std::string {
      const json::value* x = o.if_contains(k);
      if (x == nullptr || !x->is_string())
        throw ConfigError("berkas kunci rusak: " + file.string());
      return std::string(x->as_string());
    };
    ProjectKeys stored{text("jwt_secret"), text("anon_key"), text("service_role_key")};
    // Stored keys are returned unchanged, so iat and exp stay as first signed. Only a differing
    // secret falls through to signing below.
    if (!secret || *secret == stored.jwtSecret) return stored;
  }
  ProjectKeys keys;
  // Without a given secret, 32 random bytes become 64 hex characters.
  keys.jwtSecret = secret.value_or(randomHex(32));
  keys.anonKey = apiKey("anon", keys.jwtSecret);
  keys.serviceRoleKey = apiKey("service_role", keys.jwtSecret);
  std::string body = json::serialize(json::object{{"jwt_secret", keys.jwtSecret},
                                                  {"anon_key", keys.anonKey},
                                                  {"service_role_key", keys.serviceRoleKey}});
  if (!writeDurably(file, body)) {
    throw ConfigError("berkas kunci tidak bisa ditulis: " + file.string());
  }
  return keys;
}

}  // namespace rimbawan
