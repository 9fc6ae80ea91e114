/*
 * Checks that verifyJwt accepts what signJwt made and refuses altered or foreign tokens, against a
 * fixed clock so that the skew limits can be tested to the second.
 */
#include "jwt.h"

#include <gtest/gtest.h>

namespace rimbawan {
namespace {

constexpr long long kNow = 1'800'000'000;

std::string kind(const JwtResult& r) {
  return std::holds_alternative<JwtFailure>(r) ? std::get<JwtFailure>(r).kind : "ok";
}

TEST(Jwt, RoundTripAndTimeClaimsWithSkew) {
  struct Case {
    long long exp;
    const char* expected;
  };
  // With 30 s of skew, a token expired for 29 s still passes and one expired for 31 s doesn't.
  for (const Case& c : {Case{kNow + 60, "ok"}, Case{kNow - 29, "ok"}, Case{kNow - 31, "claims"}}) {
    std::string token = signJwt({{"role", "anon"}, {"exp", c.exp}}, "geheim");
    EXPECT_EQ(kind(verifyJwt(token, "geheim", kNow)), c.expected) << c.exp;
  }
  auto ok = verifyJwt(signJwt({{"sub", "u1"}}, "geheim"), "geheim", kNow);
  EXPECT_EQ(std::get<boost::json::object>(ok).at("sub").as_string(), "u1");
}

TEST(Jwt, RefusesWhatWeDidNotSign) {
  std::string good = signJwt({{"role", "anon"}}, "geheim");
  std::string header = good.substr(0, good.find('.'));
  std::string signature = good.substr(good.rfind('.') + 1);
  std::string forgedPayload =
      header + "." + base64urlEncode(R"({"role":"service_role"})") + "." + signature;
  std::string none = base64urlEncode(R"({"alg":"none"})") + "." +
                     base64urlEncode(R"({"role":"service_role"})") + ".";
  std::string rs =
      base64urlEncode(R"({"alg":"RS256"})") + "." + base64urlEncode("{}") + "." + signature;
  // The extra "x" makes 44 signature characters, which decode to 33 bytes instead of 32, so the
  // size check refuses them. The forged payload keeps a signature made for another text.
  for (const std::string& bad : {good + "x", forgedPayload, none, rs, std::string("a.b"),
                                 std::string("...."), std::string("!!.??.**")}) {
    EXPECT_EQ(kind(verifyJwt(bad, "geheim", kNow)), "decode") << bad;
  }
  // Same token, other secret.
  EXPECT_EQ(kind(verifyJwt(good, "lain", kNow)), "decode");
}

}  // namespace
}  // namespace rimbawan
