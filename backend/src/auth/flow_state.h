// PKCE for mailed links. A client that starts a flow sends the challenge of a secret verifier it
// keeps; the link then hands out a short-lived code instead of a session, and only the code
// together with the verifier becomes a session. So a link opened elsewhere signs nobody in.
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "pg.h"

namespace rimbawan::auth {

struct PkceChallenge {
  std::string challenge;
  std::string method;  // "s256" or "plain"
};

// The challenge a request body carries (`code_challenge`, `code_challenge_method`), or none for
// the implicit flow. Throws AuthError (400 validation_failed) when it is half given or malformed.
std::optional<PkceChallenge> pkceChallengeOf(const boost::json::object& body);

// True when `verifier` is the secret behind the challenge.
bool verifierMatches(const PkceChallenge& c, std::string_view verifier);

// Sign-in method a flow records for a mailed link type ("signup" → "email/signup", …).
std::string flowMethodOf(const std::string& linkType);

// Drops the user's earlier flows of `method` (their links are being replaced) and starts a new
// one when the request carries a challenge; returns its id. Flows older than `linkSeconds` plus
// the code lifetime are dead and go too.
std::optional<std::string> replaceFlow(PgConnection& db, const std::string& userId,
                                       const std::string& method,
                                       const std::optional<PkceChallenge>& pkce, int linkSeconds);

// The code for a flow whose link was just verified. Throws AuthError (403 flow_state_not_found)
// when the flow is gone.
std::string issueAuthCode(PgConnection& db, const std::string& flowId);

// Ends a flow whose link was redeemed another way (a code typed in, a token hash posted).
void dropFlow(PgConnection& db, const std::string& flowId);

struct FlowGrant {
  std::string userId;
  std::string method;
};

// Exchanges a code and its verifier for the flow's user, once. Throws AuthError with the codes the
// client knows: validation_failed, flow_state_not_found, flow_state_expired, bad_code_verifier.
FlowGrant redeemAuthCode(PgConnection& db, const std::string& authCode,
                         const std::string& verifier);

}  // namespace rimbawan::auth
