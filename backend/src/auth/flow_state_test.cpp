/*
 * Checks verifierMatches for both challenge methods against matching verifiers and near misses,
 * without a database.
 */
#include "auth/flow_state.h"

#include <gtest/gtest.h>

namespace rimbawan::auth {
namespace {

// The verifier and challenge of the PKCE standard's own worked example, and near misses.
TEST(FlowState, VerifierMatchesItsChallengeOnly) {
  const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
  const PkceChallenge s256{"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM", "s256"};
  const PkceChallenge plain{verifier, "plain"};
  struct Case {
    const PkceChallenge& challenge;
    std::string verifier;
    bool matches;
  };
  // Sending the s256 challenge as its own verifier must fail because it gets hashed first. The
  // empty, lengthened and shortened verifiers cover unequal sizes, such as 42 characters against
  // 43 for plain.
  for (const Case& c : {Case{s256, verifier, true}, Case{s256, verifier + "x", false},
                        Case{s256, s256.challenge, false}, Case{s256, "", false},
                        Case{plain, verifier, true}, Case{plain, verifier.substr(1), false}}) {
    EXPECT_EQ(verifierMatches(c.challenge, c.verifier), c.matches)
        << c.challenge.method << " " << c.verifier;
  }
}

}  // namespace
}  // namespace rimbawan::auth
