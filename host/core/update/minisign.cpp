/*
 * Decodes a minisign public key and checks a package against a minisign signature file, both
 * handed over as Base64 text of the whole file. Each input passes through the same steps: outer
 * Base64, splitting into lines, a check of the line layout, then Base64 of the binary lines and a
 * check of their exact size. Fixed offsets into those lines are used after the size check and
 * depend on it. Failures come back as `Result` values with a reason in Indonesian.
 */
#include "host/core/update/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace rimbawan::host::update {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
// The trailing space is part of the prefix: the verifier cuts off exactly this many characters,
// and what remains must be the text that was signed.
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr std::size_t kSignatureSize = crypto_sign_BYTES;

bool sodiumReady() {
  // The static makes sodium_init run once, with concurrent first callers waiting for it. It
  // returns 1 when the library was already initialised, so only a negative value is a failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
  // Room for the longest possible result: 100 characters give 78 bytes of space, while 100 Base64
  // characters decode to at most 75. The real length is set after decoding.
  std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  // White space is skipped, but with no end pointer given, any other leftover character makes the
  // call fail instead of yielding a shortened result.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &length,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

// Lines of a minisign file; CRLF endings are tolerated and blank lines carry nothing.
std::vector<std::string> linesOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (const auto b : bytes) {
    if (b == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lines.push_back(std::move(line));
      // Gives the moved-from string a known empty state before the next line is collected.
      line.clear();
    } else {
      line.push_back(static_cast<char>(b));
    }
  }
  // The last line may lack a newline, so it is finished here in the same way as the others.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

Result<Done> unreadable(std::string_view why) {
  return Result<Done>::failure("tanda tangan paket tidak dapat dibaca: " + std::string(why));
}

}  // namespace

Result<MinisignPublicKey> parseMinisignPublicKey(std::string_view keyFileBase64) {
  const auto invalid = [](std::string_view why) {
    return Result<MinisignPublicKey>::failure("kunci publik pembaruan tidak valid: " +
                                              std::string(why));
  };
  if (keyFileBase64.empty()) return invalid("belum diatur saat build");
  const auto file = fromBase64(keyFileBase64);
  if (!file) return invalid("bukan Base64");
  const auto lines = linesOf(*file);
  if (lines.size() != 2 || !lines[0].starts_with(kUntrusted)) {
    return invalid("bukan berkas kunci minisign");
  }
  const auto raw = fromBase64(lines[1]);
  // The key line is 2 algorithm bytes, 8 id bytes and 32 key bytes, 42 in all. The size is tested
  // first so that the two byte reads and the copies below stay in range.
  if (!raw || raw->size() != 2 + 8 + crypto_sign_PUBLICKEYBYTES || (*raw)[0] != 'E' ||
      (*raw)[1] != 'd') {
    return invalid("baris kunci bukan kunci Ed25519 minisign");
  }
  MinisignPublicKey key;
  std::copy_n(raw->begin() + 2, key.keyId.size(), key.keyId.begin());
  std::copy_n(raw->begin() + 10, key.key.size(), key.key.begin());
  return Result<MinisignPublicKey>::success(key);
}

Result<Done> verifyMinisign(const MinisignPublicKey& key, std::span<const std::uint8_t> package,
                            std::string_view signatureFileBase64) {
  if (!sodiumReady()) return Result<Done>::failure("libsodium tidak dapat dimulai");
  const auto file = fromBase64(signatureFileBase64);
  if (!file) return unreadable("bukan Base64");
  const auto lines = linesOf(*file);
  if (lines.size() != 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted)) {
    return unreadable("bukan berkas tanda tangan minisign");
  }
  const auto signature = fromBase64(lines[1]);
  if (!signature || signature->size() != 2 + 8 + kSignatureSize) {
    return unreadable("baris tanda tangan salah ukuran");
  }
  const auto global = fromBase64(lines[3]);
  if (!global || global->size() != kSignatureSize) {
    return unreadable("tanda tangan global salah ukuran");
  }

  // "ED" means the signature covers a hash of the package, "Ed" that it covers the package bytes
  // themselves. The public key carries "Ed" in both cases.
  const bool prehashed = (*signature)[0] == 'E' && (*signature)[1] == 'D';
  const bool legacy = (*signature)[0] == 'E' && (*signature)[1] == 'd';
  if (!prehashed && !legacy) return unreadable("algoritma tidak dikenal");
  // Comparing ids first gives a wrong key its own message. The id is just a label: a matching one
  // proves nothing until the signature check below passes.
  if (!std::equal(key.keyId.begin(), key.keyId.end(), signature->begin() + 2)) {
    return Result<Done>::failure(
        "paket ditandatangani dengan kunci lain (id kunci tidak cocok dengan kunci tepercaya)");
  }

  // Skips the 2 algorithm bytes and the 8 id bytes; the 64 signature bytes follow.
  const std::uint8_t* sig = signature->data() + 10;
  bool valid = false;
  if (prehashed) {
    // The digest must have the full 64 bytes and no hash key, since that is what the signer
    // signed; a shorter digest would make good signatures fail.
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), package.data(), package.size(), nullptr, 0);
    valid = crypto_sign_verify_detached(sig, digest.data(), digest.size(), key.key.data()) == 0;
  } else {
    valid = crypto_sign_verify_detached(sig, package.data(), package.size(), key.key.data()) == 0;
  }
  if (!valid) {
    return Result<Done>::failure("tanda tangan tidak cocok: paket rusak atau telah diubah");
  }

  // The global signature binds the trusted comment to the package signature.
  const std::string_view comment = std::string_view(lines[2]).substr(kTrusted.size());
  // The signed message is the 64 raw signature bytes followed by the comment without its prefix.
  // The algorithm and key id bytes are not part of it.
  std::vector<std::uint8_t> bound(sig, sig + kSignatureSize);
  bound.insert(bound.end(), comment.begin(), comment.end());
  if (crypto_sign_verify_detached(global->data(), bound.data(), bound.size(), key.key.data()) !=
      0) {
    return Result<Done>::failure("komentar tepercaya pada tanda tangan telah diubah");
  }
  return Result<Done>::success({});
}

}  // namespace rimbawan::host::update
