/*
 * Keeps PKCE flows as rows of auth.flow_state and moves each one through its stages. replaceFlow
 * stores the challenge that pkceChallengeOf accepted, issueAuthCode gives the row a code and an
 * issue time, and redeemAuthCode checks code, age and verifier before dropFlow deletes the row.
 * The table holds only the SHA-256 hash of a code, so the plain code has to travel through the
 * client. No transaction is opened here: the functions work on the caller's connection.
 */
#include "auth/flow_state.h"

#include <openssl/crypto.h>

#include <regex>

#include "auth/auth_error.h"
#include "hashing.h"
#include "jwt.h"
#include "keys.h"

namespace rimbawan::auth {

namespace json = boost::json;
using st = boost::beast::http::status;

namespace {

// A code must be exchanged this soon after its link was opened.
constexpr int kAuthCodeSeconds = 300;

// A missing key and a value that is not a string both read as empty, so a numeric code_challenge
// counts as absent.
std::string text(const json::object& o, const char* key) {
  const json::value* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : "";
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both buffers. Its
// running time does not depend on where the bytes differ.
bool sameBytes(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::optional<PkceChallenge> pkceChallengeOf(const json::object& body) {
  std::string challenge = text(body, "code_challenge");
  std::string method = text(body, "code_challenge_method");
  if (challenge.empty() && method.empty()) return std::nullopt;
  if (challenge.empty() || method.empty()) {
    throw AuthError(st::bad_request, "validation_failed",
                    "PKCE flow requires code_challenge_method and code_challenge");
  }
  // Clients may send "S256"; the lower-case form is what gets stored and what verifierMatches
  // compares with "plain".
  for (auto& c : method) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
  if (method != "s256" && method != "plain") {
    throw AuthError(st::bad_request, "validation_failed",
                    "Unsupported code_challenge_method, use s256 or plain");
  }
  // An s256 challenge is 32 hash bytes in unpadded base64url, 256 bits at 6 per character, which
  // makes 43 characters.
  if (challenge.size() < 43 || challenge.size() > 128) {
    throw AuthError(st::bad_request, "validation_failed",
                    "code challenge has to be between 43 and 128 characters");
  }
  static const std::regex allowed("^[A-Za-z0-9._~-]+$");
  if (!std::regex_match(challenge, allowed)) {
    throw AuthError(st::bad_request, "validation_failed",
                    "code challenge can only contain alphanumeric characters, hyphens, periods, "
                    "underscores and tildes");
  }
  return PkceChallenge{std::move(challenge), std::move(method)};
}

bool verifierMatches(const PkceChallenge& c, std::string_view verifier) {
  if (c.method == "plain") return sameBytes(verifier, c.challenge);
  // Anything but "plain" is hashed, which relies on pkceChallengeOf admitting only the two
  // methods.
  return sameBytes(base64urlEncode(sha256Bytes(verifier)), c.challenge);
}

// Other types pass through unchanged, so "recovery" stays "recovery".
std::string flowMethodOf(const std::string& linkType) {
  return linkType == "signup" ? "email/signup" : linkType;
}

std::optional<std::string> replaceFlow(PgConnection& db, const std::string& userId,
                                       const std::string& method,
                                       const std::optional<PkceChallenge>& pkce, int linkSeconds) {
  // Runs even without a challenge, so a new implicit link also ends the user's older flows of this
  // method. The age condition covers all users: with linkSeconds at 86400, rows older than 86700
  // seconds go, which leaves a link opened at the last moment its full code lifetime.
  db.exec(
      "delete from auth.flow_state where (user_id = $1 and authentication_method = $2)"
      " or created_at < now() - make_interval(secs => $3::int)",
      {userId, method, std::to_string(linkSeconds + kAuthCodeSeconds)});
  if (!pkce) return std::nullopt;
  // Until its link is opened the flow has no code: the placeholder is the hash of a value nobody
  // holds, and a flow without an issue time is never redeemed.
  PgResult r = db.exec(
      "insert into auth.flow_state (user_id, auth_code, code_challenge_method, code_challenge,"
      " provider_type, authentication_method) values ($1, $2, $3::auth.code_challenge_method, $4,"
      " 'email', $5) returning id",
      {userId, sha256Hex(randomHex(16)), pkce->method, pkce->challenge, method});
  return std::string(r.get(0, 0));
}

std::string issueAuthCode(PgConnection& db, const std::string& flowId) {
  std::string code(db.exec("select gen_random_uuid()::text").get(0, 0));
  // A second call for the same flow overwrites the hash, so the earlier code no longer matches.
  // The returned id shows whether the row still existed.
  PgResult r = db.exec(
      "update auth.flow_state set auth_code = $2, auth_code_issued_at = now(), updated_at = now()"
      " where id = $1 returning id",
      {flowId, sha256Hex(code)});
  if (r.rows() == 0) {
    throw AuthError(st::forbidden, "flow_state_not_found", "No associated flow state found");
  }
  return code;
}

void dropFlow(PgConnection& db, const std::string& flowId) {
  db.exec("delete from auth.flow_state where id = $1", {flowId});
}

FlowGrant redeemAuthCode(PgConnection& db, const std::string& authCode,
                         const std::string& verifier) {
  if (authCode.empty() || verifier.empty()) {
    throw AuthError(st::bad_request, "validation_failed",
                    "invalid request: both auth code and code verifier should be non-empty");
  }
  // Locked, so of two exchanges of one code only the first finds it.
  PgResult r = db.exec(
      "select id, user_id, code_challenge_method::text, code_challenge, authentication_method,"
      " auth_code_issued_at < now() - make_interval(secs => $2::int)"
      " from auth.flow_state where auth_code = $1 and auth_code_issued_at is not null"
      " and user_id is not null for update",
      {sha256Hex(authCode), std::to_string(kAuthCodeSeconds)});
  // An unknown code and one already redeemed look the same here, since redeeming deletes the row.
  if (r.rows() == 0) {
    throw AuthError(st::not_found, "flow_state_not_found",
                    "invalid flow state, no valid flow state found");
  }
  // The database computes this column with its own clock: a code 301 seconds old yields "t", one
  // exactly 300 seconds old still passes.
  if (r.get(0, 5) == "t") {
    throw AuthError(st::bad_request, "flow_state_expired",
                    "invalid flow state, flow state has expired");
  }
  // Column 3 is the challenge and column 2 the method, in PkceChallenge's field order. A mismatch
  // throws before dropFlow is reached.
  if (!verifierMatches({std::string(r.get(0, 3)), std::string(r.get(0, 2))}, verifier)) {
    throw AuthError(st::forbidden, "bad_code_verifier",
                    "code challenge does not match previously saved code verifier");
  }
  // Deleting the row is what makes the code single-use.
  dropFlow(db, std::string(r.get(0, 0)));
  return {std::string(r.get(0, 1)), std::string(r.get(0, 4))};
}

}  // namespace rimbawan::auth
