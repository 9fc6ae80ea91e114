#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "host/core/result.h"

namespace rimbawan::host::update {

// How long and how large one transfer may be.
struct TransferLimits {
  // The whole request, from start to end; nothing means no overall limit.
  std::optional<std::chrono::seconds> total;
  // Aborts a transfer that receives less than `stallBytesPerSecond` on average over any
  // `stallTime`; a zero time turns the check off.
  std::chrono::seconds stallTime{0};
  std::uint64_t stallBytesPerSecond = 0;
  std::uint64_t maxBytes = 0;
};

// Told after every piece of a body: bytes so far, and the size the response announced.
using ChunkObserver =
    std::function<void(std::uint64_t received, std::optional<std::uint64_t> announced)>;

// GET over HTTPS only, redirects included, with the certificate and host name always checked.
// `caFile`, when not empty, replaces the system's trusted authorities (tests use their own).
class HttpsClient {
 public:
  explicit HttpsClient(std::string caFile = {});

  // The body of a 2xx answer, or why there is none. A stop request ends the transfer within
  // about a second, whatever it is waiting for.
  Result<std::vector<std::uint8_t>> get(const std::string& url, const TransferLimits& limits,
                                        const ChunkObserver& onChunk = {},
                                        std::stop_token stop = {}) const;

 private:
  std::string caFile_;
};

}  // namespace rimbawan::host::update
