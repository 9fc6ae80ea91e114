#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rimbawan::host::update::testing {

// A minisign signature file in parts, so that a test can alter one part after signing.
struct SignatureFile {
  std::string algorithm = "ED";
  std::array<std::uint8_t, 8> keyId{};
  std::array<std::uint8_t, 64> signature{};
  std::string trustedComment;
  std::array<std::uint8_t, 64> globalSignature{};

  // Base64 of the whole file, as a release feed carries it.
  std::string encode() const;
};

// Signs like the minisign tool does, with a key pair made for the test.
class TestSigner {
 public:
  TestSigner();

  // Base64 of the public-key file: the form of the build's key setting.
  std::string publicKeySetting() const;

  // "ED" hashes the data with BLAKE2b-512 first; "Ed" signs it as it is.
  SignatureFile sign(std::span<const std::uint8_t> data, std::string algorithm = "ED",
                     std::string trustedComment = "timestamp:1766200000\tfile:rimbawan") const;

  // A signer with a fresh key pair that claims this signer's key id.
  TestSigner impostor() const;

 private:
  std::array<std::uint8_t, 8> keyId_{};
  std::array<std::uint8_t, 32> publicKey_{};
  std::array<std::uint8_t, 64> secretKey_{};
};

std::span<const std::uint8_t> bytesOf(const std::string& text);

}  // namespace rimbawan::host::update::testing
