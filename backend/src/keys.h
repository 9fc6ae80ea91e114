// The project's secrets: the JWT secret and the anon / service_role keys signed with it. Generated
// on first start into the data folder (mode 0600) and reused afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rimbawan {

struct ProjectKeys {
  std::string jwtSecret;
  std::string anonKey;
  std::string serviceRoleKey;
};

// A secret from the environment replaces the stored one; the keys are re-signed when it changes.
ProjectKeys loadOrCreateKeys(const std::filesystem::path& dataDir,
                             const std::optional<std::string>& secret);

// Cryptographically random bytes (OpenSSL).
std::string randomBytes(size_t n);
std::string randomHex(size_t bytes);

}  // namespace rimbawan
