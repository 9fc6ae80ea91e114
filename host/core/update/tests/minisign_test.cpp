/*
 * Tests key parsing and signature verification, first with signatures from a test signer, then
 * with stored output of the minisign tool. Most signer tests go through a fixture helper that
 * parses the signer's public key setting and verifies with the result, so both functions are
 * exercised together. Refusal tests also look for a fragment of the message, which shows that the
 * input was stopped by the intended check and not by an earlier one.
 */
#include "host/core/update/minisign.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "host/core/update/tests/support/test_signer.h"

namespace rimbawan::host::update {
namespace {

using testing::bytesOf;
using ::testing::HasSubstr;
using testing::SignatureFile;
using testing::TestSigner;

std::string decodeBase64(const std::string& text) {
  // Decoded data is shorter than its Base64 text, so the text length is enough room; the string is
  // cut to the real length afterwards.
  std::string out(text.size(), '\0');
  size_t length = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                    text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  out.resize(length);
  return out;
}

// The length libsodium reports includes a terminating NUL, which is removed again so that it does
// not become part of the encoded text.
std::string encodeBase64(const std::string& data) {
  std::string out(sodium_base64_encoded_len(data.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(data.data()),
                    data.size(), sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();
  return out;
}

class Minisign : public ::testing::Test {
 protected:
  // Parses the key again on each call. EXPECT is used because ASSERT cannot leave a function that
  // returns a value.
  Result<Done> check(const std::string& package, const std::string& signature) const {
    const auto key = parseMinisignPublicKey(signer.publicKeySetting());
    EXPECT_TRUE(key.ok()) << key.error();
    return verifyMinisign(key.value(), bytesOf(package), signature);
  }

  // GoogleTest builds a new fixture object for each test, so each test has its own signer.
  TestSigner signer;
  const std::string package = "paket pemasang Rimbawan 0.2.5";
};

TEST_F(Minisign, KeySettingHasTheDocumentedLength) {
  // The key line alone is 42 bytes, or 56 Base64 characters; the comment line joins it and the
  // whole file is encoded once more.
  EXPECT_EQ(signer.publicKeySetting().size(), 152u);
}

TEST_F(Minisign, AcceptsPrehashedAndLegacySignatures) {
  // "ED" takes the path that hashes the package first, "Ed" the one that verifies the package
  // bytes directly.
  for (const char* algorithm : {"ED", "Ed"}) {
    const auto r = check(package, signer.sign(bytesOf(package), algorithm).encode());
    EXPECT_TRUE(r.ok()) << algorithm << ": " << r.error();
  }
}

// The line endings change after signing. The carriage return must be gone from the trusted comment
// before the global signature is checked, because it was not among the signed bytes.
TEST_F(Minisign, ToleratesCrlfLineEndings) {
  std::string file = decodeBase64(signer.sign(bytesOf(package)).encode());
  std::string crlf;
  for (char c : file) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const auto r = check(package, encodeBase64(crlf));
  EXPECT_TRUE(r.ok()) << r.error();
}

TEST_F(Minisign, Refusals) {
  // Signs the same package with a different key pair, so the refusal has to come from the key id
  // comparison.
  const TestSigner stranger;
  SignatureFile editedComment = signer.sign(bytesOf(package));
  // Edited after signing: the package signature still holds, and only the global signature can
  // reveal the change.
  editedComment.trustedComment += "\tversion:9.9.9";
  SignatureFile unknownAlgorithm = signer.sign(bytesOf(package));
  // Changes the two algorithm bytes after signing, so the verifier must stop before it tries
  // either kind of signature.
  unknownAlgorithm.algorithm = "XX";

  struct Case {
    const char* name;
    std::string package;
    std::string signature;
    const char* text;
  };
  // The forged-id case expects the signature message, not the id message: its id has to match the
  // key and the signature itself has to fail. The altered packages cover both paths, one character
  // appended for the prehashed form and one put in front for the legacy form.
  const Case cases[] = {
      {"kunci lain", package, stranger.sign(bytesOf(package)).encode(), "id kunci tidak cocok"},
      {"id kunci dipalsukan", package, signer.impostor().sign(bytesOf(package)).encode(),
       "tanda tangan tidak cocok"},
      {"paket diubah", package + "!", signer.sign(bytesOf(package)).encode(),
       "tanda tangan tidak cocok"},
      {"paket legacy diubah", "x" + package, signer.sign(bytesOf(package), "Ed").encode(),
       "tanda tangan tidak cocok"},
      {"komentar tepercaya diubah", package, editedComment.encode(),
       "komentar tepercaya pada tanda tangan telah diubah"},
      {"algoritma", package, unknownAlgorithm.encode(), "algoritma tidak dikenal"},
      {"bukan base64", package, "%%%", "tidak dapat dibaca"},
      {"bukan berkas tanda tangan", package, encodeBase64("halo\n"), "tidak dapat dibaca"},
      {"kosong", package, "", "tidak dapat dibaca"},
  };
  for (const auto& c : cases) {
    const auto r = check(c.package, c.signature);
    // ASSERT stops here on an unexpected success, since there would be no error text to look at
    // below.
    ASSERT_FALSE(r.ok()) << c.name;
    EXPECT_THAT(r.error(), HasSubstr(c.text)) << c.name;
  }
}

// Made once with the minisign command-line tool (prehashed and legacy signatures of one file),
// so the verifier is held to the tool's files and not only to this folder's own signer.
TEST(MinisignTool, ItsSignaturesVerify) {
  const std::string key =
      "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgRDdFMTMxMzlGNDAyNjA5NwpSV1NYWUFMME9USGgx"
      "K2pzd1F4emh4RTlPbkxTd2xXeWpZbm5aSHgrdGtubm9lNFNuZlZpTlRxcQo=";
  // The final newline belongs to the signed bytes; without it neither signature would verify.
  const std::string file = "Rimbawan Desktop 0.2.5 paket uji\n";
  const std::string prehashed =
      "dW50cnVzdGVkIGNvbW1lbnQ6IHNpZ25hdHVyZSBmcm9tIG1pbmlzaWduIHNlY3JldCBrZXkKUlVTWFlBTDBPVEhoMS9i"
      "OWsyVzhDSGZQak5pK3hWODBXZ2JXYlhtckR4S1hlTEtYbFFaaFRIMitINkR0OG1hMlZyNjE0Z3Y1K01TcWZyMzYrakI0"
      "em5NVC9iM1dEMmgxU3dRPQp0cnVzdGVkIGNvbW1lbnQ6IHRpbWVzdGFtcDoxNzY2MjAwMDAwCWZpbGU6cGFrZXQuYmlu"
      "CWhhc2hlZApZMEo4V3U4dThxYUlUbTg1RkxFZW9oZlAwcUt0ZGtBSW9uaXh5SU5RNkhPb2pEVG84Q3lTNENvSkZhZHM2"
      "b1Zma1J5WE9Ud2lnZGNMUzVZbVQ5WVhDQT09Cg==";
  const std::string legacy =
      "dW50cnVzdGVkIGNvbW1lbnQ6IHNpZ25hdHVyZSBmcm9tIG1pbmlzaWduIHNlY3JldCBrZXkKUldTWFlBTDBPVEhoMXk3"
      "bE5kOE1VSlhlT3FNeHdKQ25idm52dm51OEY3ZTlRY0d5eE5ibVJTSmdsTHMybEFBdjFQbE1KOEIxd1pyeDVTalV4Y21D"
      "M2czZGhWOEUxcG8yUFFZPQp0cnVzdGVkIGNvbW1lbnQ6IHRpbWVzdGFtcDoxNzk3NzQ1NTE1CWZpbGU6cGFrZXQuYmlu"
      "ClZFd3h1ckp4T3hWR1BvTEFhWmRFZERwNmZ4UHp5WnNZbWdGMjU5SVgvNTBlZWVTV3JEeG1VK3lPcVJma3FrK2lyQ0ZV"
      "dHhvTnZickZtMHpYanIwbkJRPT0K";
  // Catches a key literal damaged while editing before the less direct parsing errors appear.
  ASSERT_EQ(key.size(), 152u);
  const auto parsed = parseMinisignPublicKey(key);
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  for (const auto& signature : {prehashed, legacy}) {
    const auto ok = verifyMinisign(parsed.value(), bytesOf(file), signature);
    EXPECT_TRUE(ok.ok()) << ok.error();
    // One added space must break the signature, which shows that the acceptance above depends on
    // the file's content.
    EXPECT_FALSE(verifyMinisign(parsed.value(), bytesOf(file + " "), signature).ok());
  }
}

TEST(MinisignKey, RefusesKeysThatAreNotMinisignKeys) {
  // The settings fail at successive stages: Base64, the count of two lines, and the key line's
  // size, where "Ed123" has 5 bytes instead of 42. The last one has a key line of the right size,
  // but its first line lacks the "untrusted comment:" prefix.
  for (const std::string& setting :
       {std::string(), std::string("%%%"), encodeBase64("untrusted comment: x\n"),
        encodeBase64("untrusted comment: x\n" + encodeBase64("Ed123") + "\n"),
        encodeBase64("komentar\n" + encodeBase64(std::string(42, 'E')) + "\n")}) {
    const auto key = parseMinisignPublicKey(setting);
    ASSERT_FALSE(key.ok()) << setting;
    EXPECT_THAT(key.error(), HasSubstr("kunci publik pembaruan tidak valid")) << setting;
  }
}

}  // namespace
}  // namespace rimbawan::host::update
