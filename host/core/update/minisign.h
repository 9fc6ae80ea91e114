#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host::update {

// A minisign Ed25519 public key with the id that signatures made by its secret key carry.
struct MinisignPublicKey {
  std::array<std::uint8_t, 8> keyId{};
  std::array<std::uint8_t, 32> key{};
};

// `keyFileBase64` is the Base64 text of a whole public-key file: an untrusted comment line and
// the key line (itself Base64 of "Ed", the key id and the key).
Result<MinisignPublicKey> parseMinisignPublicKey(std::string_view keyFileBase64);

// Checks a package against the Base64 text of its signature file. Both the signature over the
// package and the global signature over the trusted comment must hold: a trusted comment that
// was edited after signing is refused like a tampered package.
Result<Done> verifyMinisign(const MinisignPublicKey& key, std::span<const std::uint8_t> package,
                            std::string_view signatureFileBase64);

}  // namespace rimbawan::host::update
