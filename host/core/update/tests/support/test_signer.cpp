/*
 * Builds minisign public keys and signature files with libsodium, so that tests can sign packages
 * without the tool. sign() fills a SignatureFile with raw bytes and encode() turns it into text
 * only afterwards, which lets a test change a field in between. In both text forms the inner line
 * is algorithm, key id and then key or signature in base64, and the whole file is encoded in
 * base64 once more.
 */
#include "host/core/update/tests/support/test_signer.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace rimbawan::host::update::testing {
namespace {

std::string base64(std::span<const std::uint8_t> data) {
  // The length from libsodium counts a terminating zero: 42 bytes of input give 57 here and 56
  // characters after pop_back().
  std::string out(sodium_base64_encoded_len(data.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), data.data(), data.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating zero
  return out;
}

std::string hex(std::span<const std::uint8_t> data) {
  std::string out(data.size() * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), data.data(), data.size());
  out.pop_back();
  return out;
}

}  // namespace

// The view points into text, so the string must outlive it.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string SignatureFile::encode() const {
  std::vector<std::uint8_t> line(algorithm.begin(), algorithm.end());
  line.insert(line.end(), keyId.begin(), keyId.end());
  line.insert(line.end(), signature.begin(), signature.end());
  const std::string file = "untrusted comment: signature from minisign secret key\n" +
                           base64(line) + "\ntrusted comment: " + trustedComment + "\n" +
                           base64(globalSignature) + "\n";
  return base64(bytesOf(file));
}

TestSigner::TestSigner() {
  if (sodium_init() < 0) throw std::runtime_error("sodium_init");
  crypto_sign_keypair(publicKey_.data(), secretKey_.data());
  randombytes_buf(keyId_.data(), keyId_.size());
}

std::string TestSigner::publicKeySetting() const {
  std::vector<std::uint8_t> line{'E', 'd'};
  line.insert(line.end(), keyId_.begin(), keyId_.end());
  line.insert(line.end(), publicKey_.begin(), publicKey_.end());
  const std::string file =
      "untrusted comment: minisign public key " + hex(keyId_) + "\n" + base64(line) + "\n";
  return base64(bytesOf(file));
}

SignatureFile TestSigner::sign(std::span<const std::uint8_t> data, std::string algorithm,
                               std::string trustedComment) const {
  SignatureFile f;
  f.algorithm = std::move(algorithm);
  f.keyId = keyId_;
  f.trustedComment = std::move(trustedComment);
  // Any text other than "ED" signs the data unhashed, yet still goes into the file as given.
  if (f.algorithm == "ED") {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    crypto_sign_detached(f.signature.data(), nullptr, digest.data(), digest.size(),
                         secretKey_.data());
  } else {
    crypto_sign_detached(f.signature.data(), nullptr, data.data(), data.size(), secretKey_.data());
  }
  // The second signature covers the first one followed by the trusted comment, so editing the
  // comment later breaks only this one.
  std::vector<std::uint8_t> bound(f.signature.begin(), f.signature.end());
  bound.insert(bound.end(), f.trustedComment.begin(), f.trustedComment.end());
  crypto_sign_detached(f.globalSignature.data(), nullptr, bound.data(), bound.size(),
                       secretKey_.data());
  return f;
}

TestSigner TestSigner::impostor() const {
  // The constructor has made new keys and only the id is copied over, so a check gets past the id
  // and fails at the signature.
  TestSigner other;
  other.keyId_ = keyId_;
  return other;
}

}  // namespace rimbawan::host::update::testing
