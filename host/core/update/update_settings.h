#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace rimbawan::host::update {

// What the update service needs to know. `builtIn()` gives the values fixed at build time; tests
// replace single fields (a local feed, their own authority, a short stall time).
struct UpdateSettings {
  std::string feedUrl;
  // Base64 of the maker's minisign public-key file; every package is checked against it.
  std::string publicKey;
  // Key of this system in the feed's `platforms`.
  std::string platformKey;
  // Trusted authorities for the feed and the package; empty means the system's own.
  std::string caFile;

  std::chrono::seconds feedTimeout{60};
  std::uint64_t maxFeedBytes = 1 << 20;
  // A slow line may take as long as it needs; only a stalled one is given up.
  std::chrono::seconds stallTime{60};
  std::uint64_t stallBytesPerSecond = 1024;
  std::uint64_t maxPackageBytes = std::uint64_t{512} << 20;

  static UpdateSettings builtIn();
};

}  // namespace rimbawan::host::update
