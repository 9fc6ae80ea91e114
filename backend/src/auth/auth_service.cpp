/*
 * Serves the e-mail account API: sign-up, sign-in, token refresh, mailed codes and links, changes
 * to one's own account, and administration. handle runs each request in one transaction on a
 * leased connection, route picks the endpoint, and an AuthError that reaches handle rolls the work
 * back and becomes the error answer. Endpoints that send mail store a hashed one-time token first;
 * verifyPost and verifyGet consume it, apply its effect through completeLink, and end in a session
 * or, for a PKCE link, in a code that the token endpoint exchanges later. Sessions and refresh
 * tokens come from issueSession. Accounts, pending address changes and tokens live in the auth
 * schema, while the rate limits are kept in limits_.
 */
#include "auth/auth_service.h"

#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <chrono>
#include <regex>

#include "auth/auth_error.h"
#include "auth/flow_state.h"
#include "hashing.h"
#include "jwt.h"
#include "keys.h"

namespace rimbawan::auth {

namespace json = boost::json;
using st = http::status;
using std::chrono::seconds;

namespace {

constexpr std::string_view kPrefix = "/auth/v1";
constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 72;  // bcrypt ignores what follows

// Marks a link token that belongs to a PKCE flow. createOneTimeToken puts it in front of the hash,
// consumeToken tries typed codes with and without it, and verifyGet reads it to choose the form of
// its redirect before it touches the database.
constexpr std::string_view kPkcePrefix = "pkce_";
constexpr const char* kEmailTaken = "A user with this email address has already been registered";
constexpr const char* kOneOfTwoConfirmed =
    "Confirmation link accepted. Please proceed to confirm link sent to the other email";

// The user as the client sees it, built in SQL so timestamps keep PostgreSQL's format.
constexpr const char* kUserJson = R"SQL(
(jsonb_build_object('id', u.id, 'aud', coalesce(u.aud, 'authenticated'),
  'role', coalesce(u.role, 'authenticated'), 'email', coalesce(u.email, ''), 'phone', coalesce(u.phone, ''),
  'app_metadata', coalesce(u.raw_app_meta_data, '{}'), 'user_metadata', coalesce(u.raw_user_meta_data, '{}'),
  'identities', coalesce((select jsonb_agg(jsonb_build_object('identity_id', i.id, 'id', i.provider_id,
     'user_id', i.user_id, 'identity_data', i.identity_data, 'provider', i.provider, 'email', i.email,
     'last_sign_in_at', i.last_sign_in_at, 'created_at', i.created_at, 'updated_at', i.updated_at)
     order by i.created_at) from auth.identities i where i.user_id = u.id), '[]'),
  'created_at', u.created_at, 'updated_at', u.updated_at, 'is_anonymous', u.is_anonymous)
 || jsonb_strip_nulls(jsonb_build_object('email_confirmed_at', u.email_confirmed_at,
  'confirmed_at', u.email_confirmed_at, 'confirmation_sent_at', u.confirmation_sent_at,
  'recovery_sent_at', u.recovery_sent_at, 'invited_at', u.invited_at, 'last_sign_in_at', u.last_sign_in_at,
  'banned_until', u.banned_until, 'phone_confirmed_at', u.phone_confirmed_at,
  'new_email', nullif(u.email_change, ''), 'email_change_sent_at', u.email_change_sent_at)))::text
)SQL";

long long nowSeconds() {
  return std::chrono::duration_cast<seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The cast matters: tolower is undefined for negative values, which bytes above 127 become where
// char is signed.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(std::string s) {
  while (!s.empty() && ::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
  while (!s.empty() && ::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

// A missing key and a value of another type both read as empty, so callers need one test. For
// example {"password": 123} counts as no password at all.
std::string text(const json::object& o, const char* key) {
  const json::value* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : "";
}

std::string normalisedEmail(const json::object& body) {
  std::string email = lower(trim(text(body, "email")));
  static const std::regex valid(R"(^[^@\s"<>(),;:\\]+@[^@\s"<>(),;:\\]+\.[^@\s"<>(),;:\\]+$)");
  if (email.empty() || email.size() > 255 || !std::regex_match(email, valid)) {
    throw AuthError(st::bad_request, "validation_failed",
                    "Unable to validate email address: invalid format");
  }
  return email;
}

// Lengths are counted in bytes, the unit of bcrypt's limit, so 40 letters of two bytes each make
// 80 and are refused. An empty password fails the minimum, which callers rely on when text()
// returned nothing.
void checkPassword(const std::string& password) {
  if (password.size() < kMinPassword) {
    throw AuthError(st::unprocessable_entity, "weak_password",
                    "Password should be at least " + std::to_string(kMinPassword) + " characters.",
                    {{"weak_password", {{"reasons", json::array{"length"}}}}});
  }
  if (password.size() > kMaxPassword) {
    throw AuthError(
        st::unprocessable_entity, "validation_failed",
        "Password cannot be longer than " + std::to_string(kMaxPassword) + " characters");
  }
}

// Reads four random bytes as one big-endian number, keeps the last six decimal digits and pads
// with zeros. Bytes 00 00 30 39 give 12345 and so the code "012345". The padding keeps the length
// fixed; the code has to stay a string, since the leading zero is part of what gets hashed.
std::string sixDigitCode() {
  std::string bytes = randomBytes(4);
  uint32_t v = 0;
  for (unsigned char c : bytes) v = (v << 8) | c;
  std::string code = std::to_string(v % 1000000);
  return std::string(6 - code.size(), '0') + code;
}

// Link tokens: the mail carries sha224(address + code), prefixed "pkce_" for a PKCE flow; the table
// keeps only sha256 of that.
std::string storedHash(const std::string& tokenHash) { return sha256Hex(tokenHash); }

// Purposes of one-time tokens and which purposes each verify type accepts. An e-mail change has
// two: one mailed to the new address and one to the current address.
std::string purposeOf(const std::string& type) {
  // Sign-up and invitation share one purpose. The token table holds one row per user and purpose,
  // so an invitation replaces a pending sign-up token and the other way round. E-mail changes do
  // not pass through here; mailEmailChange names its two purposes itself.
  if (type == "signup" || type == "invite") return "confirmation";
  return type;  // recovery, magiclink
}

// "email" lets a client verify a typed code without knowing whether the account was new or signing
// in. For an e-mail change either purpose is accepted, and the token's hash decides which of the
// two was meant. An empty list means the type is unknown, and consumeToken then gives up before
// querying.
std::vector<std::string> purposesFor(const std::string& type) {
  if (type == "email") return {"confirmation", "magiclink"};
  if (type == "signup" || type == "invite") return {"confirmation"};
  if (type == "recovery" || type == "magiclink") return {type};
  if (type == "email_change") return {"email_change_new", "email_change_current"};
  return {};
}

// The first pair with a matching key decides: for "type=signup&type=invite" the result is
// "signup". A missing parameter, one without a value and one whose value does not decode all give
// an empty string, so callers cannot tell these apart. A pair whose key does not decode is passed
// over.
std::string queryParam(const std::string& query, const std::string& name) {
  size_t start = 0;
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string pair =
        query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    // Without an equals sign eq is npos, and substr(0, eq) then takes the whole pair as the key.
    size_t eq = pair.find('=');
    std::string key, value;
    if (percentDecode(pair.substr(0, eq), key, true) && key == name) {
      if (eq != std::string::npos && percentDecode(pair.substr(eq + 1), value, true)) return value;
      return "";
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return "";
}

// Escapes everything but unreserved characters, so an & or # inside a value cannot end the
// parameter it sits in.
std::string formEncode(std::string_view s) {
  std::string out = boost::urls::encode(s, boost::urls::unreserved_chars);
  return out;
}

}  // namespace

// What one request shares between its endpoint and the helpers. req is a reference, so a Context
// must not outlive the handle call that built it. db carries the transaction handle opened, and
// endpoints must run their statements on it to be committed or rolled back together. body stays an
// empty object when the request has none.
struct AuthService::Context {
  const Request& req;
  PgPool::Lease db;
  json::object body;
  std::string rest;  // path after /auth/v1
};

AuthService::AuthService(PgPool& pool, AuthSettings settings, RedirectPolicy redirects,
                         Mailer& mailer)
    : pool_(pool),
      settings_(std::move(settings)),
      redirects_(std::move(redirects)),
      mailer_(mailer) {}

namespace {

// kUserJson refers to the table by the alias u, so a query that embeds it has to use that name. A
// user that no longer exists becomes a 404 here, which spares callers their own check.
std::string userJson(PgConnection& db, const std::string& userId) {
  PgResult r =
      db.exec(std::string("select ") + kUserJson + " from auth.users u where u.id = $1", {userId});
  if (r.rows() == 0) throw AuthError(st::not_found, "user_not_found", "User not found");
  return std::string(r.get(0, 0));
}

struct UserRow {
  std::string id;
  bool confirmed = false;
};

// The address must already be in lower case, because only the column side of the comparison is
// lowered.
std::optional<UserRow> findUser(PgConnection& db, const std::string& email) {
  PgResult r = db.exec(
      "select id, email_confirmed_at is not null from auth.users where lower(email) = $1", {email});
  if (r.rows() == 0) return std::nullopt;
  return UserRow{std::string(r.get(0, 0)), r.get(0, 1) == "t"};
}

// The address an account is changing to, while the change waits for confirmation.
std::optional<std::string> pendingEmail(PgConnection& db, const std::string& userId) {
  PgResult r = db.exec(
      "select email_change from auth.users where id = $1 and coalesce(email_change, '') <> ''",
      {userId});
  return r.rows() ? r.opt(0, 0) : std::nullopt;
}

// Writes the account and its e-mail identity as a pair; the identity uses the user's own id as
// provider_id and as "sub". Callers check first that the address is free and the password
// acceptable. Without a password the column stays null, and the password grant then cannot match
// it. The hash is made inside PostgreSQL with bcrypt at cost 10.
std::string createUser(PgConnection& db, const std::string& email,
                       const std::optional<std::string>& password, const json::value& metadata,
                       bool confirmed, bool invited) {
  PgResult r = db.exec(
      "insert into auth.users (instance_id, id, aud, role, email, encrypted_password, "
      "email_confirmed_at,"
      " invited_at, raw_app_meta_data, raw_user_meta_data, created_at, updated_at, is_anonymous)"
      " values ('00000000-0000-0000-0000-000000000000', gen_random_uuid(), 'authenticated', "
      "'authenticated', $1,"
      " case when $2::text is null then null else extensions.crypt($2, extensions.gen_salt('bf', "
      "10)) end,"
      " case when $3 then now() end, case when $4 then now() end,"
      " '{\"provider\":\"email\",\"providers\":[\"email\"]}', $5::jsonb, now(), now(), false) "
      "returning id",
      {email, password, confirmed ? "true" : "false", invited ? "true" : "false",
       json::serialize(metadata)});
  std::string id(r.get(0, 0));
  db.exec(
      "insert into auth.identities (provider_id, user_id, identity_data, provider, created_at, "
      "updated_at)"
      " values ($1::text, $1::text::uuid, jsonb_build_object('sub', $1::text, 'email', $2::text, "
      "'email_verified', $3::boolean,"
      " 'phone_verified', false), 'email', now(), now())",
      {id, email, confirmed ? "true" : "false"});
  return id;
}

// Anything but an object becomes an empty object, so what is stored can later be merged with ||
// key by key.
json::object metadataOf(const json::object& body, const char* key) {
  const json::value* v = body.if_contains(key);
  return v && v->is_object() ? v->as_object() : json::object{};
}

// May run again on a confirmed account: coalesce keeps the first confirmation time. The flag goes
// into the user's metadata as well as the identities, and || leaves their other keys in place.
void markConfirmed(PgConnection& db, const std::string& userId) {
  db.exec(
      "update auth.users set email_confirmed_at = coalesce(email_confirmed_at, now()), updated_at "
      "= now(),"
      " raw_user_meta_data = coalesce(raw_user_meta_data, '{}') || '{\"email_verified\": true}'"
      " where id = $1",
      {userId});
  db.exec(
      "update auth.identities set identity_data = identity_data || '{\"email_verified\": true}',"
      " updated_at = now() where user_id = $1",
      {userId});
}

}  // namespace

// --- sessions -------------------------------------------------------------------------------

namespace {

// Starts a session, or continues existingSession, and adds a refresh token to it. parent is the
// hash of the refresh token being replaced and is empty for a new session. method is recorded only
// when a session is created, which is why the refresh grant can pass an empty string. The claims
// are read from the database each time, so a refresh picks up changed metadata.
json::object issueSession(PgConnection& db, const AuthSettings& s, const std::string& userId,
                          const std::optional<std::string>& existingSession,
                          const std::string& method, const std::optional<std::string>& parent) {
  std::string sessionId;
  // Continuing a session leaves last_sign_in_at alone on the user and identities, since a refresh
  // is not a sign-in.
  if (existingSession) {
    sessionId = *existingSession;
    db.exec("update auth.sessions set updated_at = now() where id = $1", {sessionId});
  } else {
    PgResult r = db.exec(
        "insert into auth.sessions (user_id, amr) values ($1, jsonb_build_array(jsonb_build_object("
        "'method', $2::text, 'timestamp', extract(epoch from now())::bigint))) returning id",
        {userId, method});
    sessionId = std::string(r.get(0, 0));
    db.exec("update auth.users set last_sign_in_at = now() where id = $1", {userId});
    db.exec("update auth.identities set last_sign_in_at = now() where user_id = $1", {userId});
  }
  // 24 random bytes encode to 32 characters without padding. The table gets only their SHA-256, so
  // the plain token exists nowhere but in the answer, and the refresh grant has to hash what it
  // receives to find the row.
  std::string refresh = base64urlEncode(randomBytes(24));
  db.exec(
      "insert into auth.refresh_tokens (token_hash, user_id, session_id, parent) values ($1, $2, "
      "$3, $4)",
      {sha256Hex(refresh), userId, sessionId, parent});
  json::value user = json::parse(userJson(db, userId));
  // Read back from the session row, so a refreshed token still names the original sign-in method
  // and its time.
  PgResult amr = db.exec("select amr::text from auth.sessions where id = $1", {sessionId});
  // The clock is read once so that iat, exp and expires_at agree: at 1000000 with a lifetime of
  // 3600, both exp and expires_at are 1003600.
  long long now = nowSeconds();
  // at() throws on a missing key. kUserJson writes the four keys taken from here for each user,
  // with a default for null, so they must stay in that query.
  const json::object& u = user.as_object();
  json::object claims{{"iss", s.issuer},
                      {"sub", userId},
                      {"aud", "authenticated"},
                      {"exp", now + s.accessTokenSeconds},
                      {"iat", now},
                      {"email", u.at("email")},
                      {"phone", u.at("phone")},
                      {"app_metadata", u.at("app_metadata")},
                      {"user_metadata", u.at("user_metadata")},
                      {"role", "authenticated"},
                      {"aal", "aal1"},
                      {"amr", json::parse(amr.get(0, 0))},
                      {"session_id", sessionId},
                      {"is_anonymous", false}};
  return {{"access_token", signJwt(claims, s.jwtSecret)},
          {"token_type", "bearer"},
          {"expires_in", s.accessTokenSeconds},
          {"expires_at", now + s.accessTokenSeconds},
          {"refresh_token", refresh},
          {"user", user}};
}

struct TokenUser {
  std::string userId;
  std::string sessionId;
  json::object claims;
};

}  // namespace

// --- request plumbing ------------------------------------------------------------------------

Response AuthService::handle(const Request& req) {
  // The header's presence alone selects the newer error format; its value is not looked at.
  bool newErrors = !req.header("X-Supabase-Api-Version").empty();
  try {
    // The prefix is cut by length and not compared, so the caller must hand over only paths that
    // start with it. "/auth/v1/token" becomes "/token".
    Context ctx{req, pool_.acquire(), {}, req.path.substr(kPrefix.size())};
    // Parsing comes before "begin", so a malformed body never opens a transaction. An empty body
    // is accepted and leaves the fields missing, for each endpoint to judge. Valid JSON that is
    // not an object, such as an array, is refused too.
    if (!req.msg.body().empty()) {
      boost::system::error_code ec;
      json::value v = json::parse(req.msg.body(), ec);
      if (ec || !v.is_object())
        throw AuthError(st::bad_request, "bad_json", "Could not parse request body as JSON");
      ctx.body = std::move(v.as_object());
    }
    Response res;
    try {
      // One transaction spans the whole endpoint. If, say, the mail of a sign-up cannot be sent,
      // the user row created just before it disappears again and the client can simply retry.
      ctx.db->exec("begin");
      res = route(ctx);
      ctx.db->exec("commit");
    } catch (...) {
      // A transaction that a failed statement aborted is still open and needs the rollback; an
      // idle connection has nothing to undo. The exception then goes on: the outer handler answers
      // an AuthError, and other exceptions leave handle for its caller.
      if (PQtransactionStatus(ctx.db->raw()) != PQTRANS_IDLE) ctx.db->exec("rollback");
      throw;
    }
    if (newErrors) res.set("X-Supabase-Api-Version", "2024-01-01");
    return res;
  } catch (const AuthError& e) {
    json::object body;
    // The two formats use "code" differently. An unknown path gives {"code": "not_found",
    // "message": "Not found"} with the header, and {"code": 404, "error_code": "not_found", "msg":
    // "Not found"} without it.
    if (newErrors) {
      body = {{"code", e.code}, {"message", e.what()}};
    } else {
      body = {{"code", static_cast<int>(e.status)}, {"error_code", e.code}, {"msg", e.what()}};
    }
    // Extra fields go in last, so one named like a field above would replace it.
    for (const auto& kv : e.extra) body[kv.key()] = kv.value();
    Response r = jsonResponse(e.status, body);
    r.set("x-sb-error-code", e.code);
    if (newErrors) r.set("X-Supabase-Api-Version", "2024-01-01");
    return r;
  }
}

// Path and method are matched together, so a known path with the wrong method ends in the same 404
// as an unknown one.
Response AuthService::route(Context& ctx) {
  const std::string& p = ctx.rest;
  http::verb m = ctx.req.method();
  if (p == "/signup" && m == http::verb::post) return signup(ctx);
  if (p == "/token" && m == http::verb::post) return token(ctx);
  if (p == "/otp" && m == http::verb::post) return otp(ctx);
  if (p == "/verify" && m == http::verb::post) return verifyPost(ctx);
  if (p == "/verify" && m == http::verb::get) return verifyGet(ctx);
  if (p == "/recover" && m == http::verb::post) return recover(ctx);
  if (p == "/resend" && m == http::verb::post) return resend(ctx);
  if (p == "/user" && m == http::verb::get) return getUser(ctx);
  if (p == "/user" && m == http::verb::put) return putUser(ctx);
  if (p == "/logout" && m == http::verb::post) return logout(ctx);
  if (p == "/invite" && m == http::verb::post) return invite(ctx);
  if (p == "/settings" && m == http::verb::get) {
    return jsonResponse(st::ok, {{"external", {{"email", true}, {"phone", false}}},
                                 {"disable_signup", false},
                                 {"mailer_autoconfirm", settings_.autoconfirm}});
  }
  // Cutting 7 characters removes "/admin/": "/admin/users/42" reaches admin as "users/42".
  if (p.rfind("/admin/", 0) == 0) return admin(ctx, p.substr(7));
  throw AuthError(st::not_found, "not_found", "Not found");
}

namespace {

// A valid signature is not enough here: the session named in the token must still exist and belong
// to the same user. Deleting a session row, as logout does, therefore shuts its access token out
// of these endpoints before it expires.
TokenUser requireUser(const Request& req, PgConnection& db, const AuthSettings& s) {
  std::string auth = req.header("Authorization");
  // Eight is the 7 characters of the scheme and its space plus at least one of token.
  if (auth.size() < 8 || strncasecmp(auth.c_str(), "bearer ", 7) != 0) {
    throw AuthError(st::unauthorized, "no_authorization",
                    "This endpoint requires a valid Bearer token");
  }
  auto result = verifyJwt(std::string_view(auth).substr(7), s.jwtSecret, nowSeconds());
  if (auto* f = std::get_if<JwtFailure>(&result)) {
    throw AuthError(st::forbidden, "bad_jwt",
                    "invalid JWT: unable to parse or verify signature, " + f->message);
  }
  TokenUser u;
  u.claims = std::get<json::object>(std::move(result));
  u.userId = text(u.claims, "sub");
  u.sessionId = text(u.claims, "session_id");
  if (u.userId.empty())
    throw AuthError(st::forbidden, "bad_jwt", "invalid claim: missing sub claim");
  // Both ids are compared as text, so a claim that is empty or not a UUID simply finds no row
  // instead of failing in a cast.
  PgResult r = db.exec("select 1 from auth.sessions where id::text = $1 and user_id::text = $2",
                       {u.sessionId, u.userId});
  if (r.rows() == 0) {
    throw AuthError(st::forbidden, "session_not_found",
                    "Session from session_id claim in JWT does not exist");
  }
  return u;
}

// Looks at the role claim alone and asks for neither a user nor a session, so a service key that
// names none of them can pass. User access tokens from issueSession carry "authenticated" and are
// turned away.
void requireServiceRole(const Request& req, const AuthSettings& s) {
  std::string auth = req.header("Authorization");
  if (auth.size() < 8 || strncasecmp(auth.c_str(), "bearer ", 7) != 0) {
    throw AuthError(st::unauthorized, "no_authorization",
                    "This endpoint requires a valid Bearer token");
  }
  auto result = verifyJwt(std::string_view(auth).substr(7), s.jwtSecret, nowSeconds());
  if (auto* f = std::get_if<JwtFailure>(&result)) {
    throw AuthError(st::forbidden, "bad_jwt",
                    "invalid JWT: unable to parse or verify signature, " + f->message);
  }
  if (text(std::get<json::object>(result), "role") != "service_role") {
    throw AuthError(st::forbidden, "not_admin", "User not allowed");
  }
}

Response sessionResponse(const json::object& session) { return jsonResponse(st::ok, session); }

Response userResponse(const std::string& userJsonText) {
  return textResponse(st::ok, userJsonText, "application/json; charset=utf-8");
}

}  // namespace

// --- one-time tokens and mail ----------------------------------------------------------------

namespace {

// Two ways to prove the same thing: the code is typed in together with the address, the hash
// travels in the link. One can be computed from the other given the address, so both lead to the
// same stored row.
struct OneTime {
  std::string code;
  std::string tokenHash;  // what the mail carries
};

// A fresh token of `purpose` sent to `address`, replacing the user's earlier one of that purpose.
OneTime createOneTimeToken(PgConnection& db, const std::string& userId, const std::string& address,
                           const std::string& purpose, const std::optional<std::string>& flowId) {
  OneTime t{sixDigitCode(), ""};
  t.tokenHash = std::string(flowId ? kPkcePrefix : "") + sha224Hex(address + t.code);
  // The conflict clause relies on a unique key over user and type. Replacing the row voids the
  // earlier code, and resetting created_at starts the lifetime afresh.
  db.exec(
      "insert into auth.one_time_tokens (user_id, token_type, token_hash, relates_to, "
      "flow_state_id) values ($1, $2, $3, $4, $5)"
      " on conflict (user_id, token_type) do update set token_hash = excluded.token_hash,"
      " relates_to = excluded.relates_to, flow_state_id = excluded.flow_state_id, created_at = "
      "now()",
      {userId, purpose, storedHash(t.tokenHash), address, flowId});
  return t;
}

// The column name is pasted into the SQL, so it has to come from this fixed choice and not from a
// request. Sign-up and invitation share confirmation_sent_at; a magic link just moves updated_at.
void markSent(PgConnection& db, const std::string& userId, const std::string& type) {
  const char* column = type == "recovery"    ? "recovery_sent_at"
                       : type == "magiclink" ? "updated_at"
                                             : "confirmation_sent_at";
  db.exec(std::string("update auth.users set ") + column + " = now() where id = $1", {userId});
}

// The hash is hex digits with an optional prefix and the type one of a few plain words, so they go
// in as they are. The target may hold a query of its own and has to be encoded, or its & would
// split this link's parameters.
std::string verifyLink(const AuthSettings& s, const std::string& tokenHash, const std::string& type,
                       const std::string& target) {
  return s.publicUrl + "/auth/v1/verify?token=" + tokenHash + "&type=" + type +
         "&redirect_to=" + formEncode(target);
}

// Refuses a mail to any of `addresses` sooner than the interval after the last one.
void claimMailSlot(RateLimiter& limits, const AuthSettings& s,
                   const std::vector<std::string>& addresses) {
  // All the addresses go to the limiter in one call, and a positive answer is the number of
  // seconds left to wait. The prefix keeps these keys apart from the sign-in and verification
  // counters. Addresses should arrive normalised, or two spellings would count separately.
  std::vector<std::string> keys;
  for (const auto& a : addresses) keys.push_back("mail:" + a);
  int wait = limits.secondsUntilNext(keys, seconds(s.mailIntervalSeconds));
  if (wait > 0) {
    throw AuthError(st::too_many_requests, "over_email_send_rate_limit",
                    "For security purposes, you can only request this after " +
                        std::to_string(wait) + " seconds.");
  }
}

// type chooses the wording and goes into the link, while purpose names the token row. They differ
// for an e-mail change, where two mails of one type carry tokens of two purposes.
struct LinkMail {
  std::string userId;
  std::string to;
  std::string type;     // signup, recovery, magiclink, invite, email_change
  std::string purpose;  // of the one-time token it carries
  std::string redirectTo;
  std::optional<std::string> flowId;
};

void mailLink(Mailer& mailer, const AuthSettings& s, const RedirectPolicy& redirects,
              PgConnection& db, const LinkMail& m) {
  OneTime t = createOneTimeToken(db, m.userId, m.to, m.purpose, m.flowId);
  std::string target = redirects.resolve(m.redirectTo);
  std::string link = verifyLink(s, t.tokenHash, m.type, target);
  static const std::map<std::string, std::pair<std::string, std::string>> texts = {
      {"signup", {"Kode verifikasi Rimbawan", "Kode verifikasi akun Rimbawan Anda"}},
      {"recovery", {"Reset kata sandi Rimbawan", "Kode untuk membuat kata sandi baru"}},
      {"magiclink", {"Tautan masuk Rimbawan", "Kode masuk Rimbawan Anda"}},
      {"invite", {"Undangan Rimbawan", "Anda diundang memakai Rimbawan. Kode undangan"}},
      {"email_change",
       {"Konfirmasi ganti email Rimbawan", "Kode untuk mengonfirmasi ganti email akun Rimbawan"}}};
  // at() throws for a type missing from the table, so a new kind of mail needs its subject and
  // lead added above.
  const auto& [subject, lead] = texts.at(m.type);
  Mail mail{
      m.to, m.type, subject,     lead + ": " + t.code + "\n\nAtau buka tautan ini:\n" + link + "\n",
      link, t.code, t.tokenHash, target};
  // Turning the failure into an AuthError gives the client the usual error body and makes handle
  // roll back. The token row written above goes with it, so a code from an earlier mail that it
  // had replaced is valid again.
  try {
    mailer.send(mail);
  } catch (const std::exception& e) {
    throw AuthError(st::internal_server_error, "unexpected_failure",
                    std::string("Error sending email: ") + e.what());
  }
}

}  // namespace

// Sends one auth mail with the flow the request asks for, honouring the per-address interval.
void AuthService::sendAuthMail(Context& ctx, const std::string& userId, const std::string& email,
                               const std::string& type, bool checkInterval) {
  // recover and resend claim the interval before they look the user up and pass false here, so
  // that one request claims it once.
  if (checkInterval) claimMailSlot(limits_, settings_, {email});
  PgConnection& db = *ctx.db;
  // A flow id, when there is one, gives the link the PKCE prefix and is stored with the token, so
  // that verifyGet can later issue a code for that flow.
  auto flow = replaceFlow(db, userId, flowMethodOf(type), pkceChallengeOf(ctx.body),
                          settings_.oneTimeTokenSeconds);
  markSent(db, userId, type);
  mailLink(mailer_, settings_, redirects_, db,
           {userId, email, type, purposeOf(type), queryParam(ctx.req.query, "redirect_to"), flow});
}

// A change of address is confirmed from both mail boxes: the new one proves it is the user's, the
// current one that its owner asked for the change.
void AuthService::mailEmailChange(Context& ctx, const std::string& userId,
                                  const std::string& current, const std::string& next) {
  PgConnection& db = *ctx.db;
  auto flow = replaceFlow(db, userId, flowMethodOf("email_change"), pkceChallengeOf(ctx.body),
                          settings_.oneTimeTokenSeconds);
  // The new address waits in email_change; applyEmailChange takes it from there and not from the
  // token. Running this again writes both tokens anew, so both mail boxes have to confirm again
  // even if one had already done so.
  db.exec(
      "update auth.users set email_change = $2, email_change_sent_at = now(), updated_at = now()"
      " where id = $1",
      {userId, next});
  std::string redirectTo = queryParam(ctx.req.query, "redirect_to");
  mailLink(mailer_, settings_, redirects_, db,
           {userId, next, "email_change", "email_change_new", redirectTo, flow});
  mailLink(mailer_, settings_, redirects_, db,
           {userId, current, "email_change", "email_change_current", redirectTo, flow});
}

// --- endpoints -------------------------------------------------------------------------------

Response AuthService::signup(Context& ctx) {
  // Asked before the body is examined, so malformed sign-ups are held to the limit of 100 an hour
  // per remote too.
  if (!limits_.allow("signup:" + ctx.req.remote, 100, seconds(3600))) {
    throw AuthError(st::too_many_requests, "over_request_rate_limit", "Request rate limit reached");
  }
  std::string email = normalisedEmail(ctx.body);
  std::string password = text(ctx.body, "password");
  if (password.empty())
    throw AuthError(st::bad_request, "validation_failed", "Signup requires a valid password");
  checkPassword(password);
  json::object data = metadataOf(ctx.body, "data");
  PgConnection& db = *ctx.db;
  if (auto existing = findUser(db, email)) {
    // With auto-confirm no mail is involved and sign-up answers with a session, so a taken address
    // is reported as an error.
    if (settings_.autoconfirm) {
      throw AuthError(st::unprocessable_entity, "user_already_exists", "User already registered");
    }
    if (!existing->confirmed) {
      // The account keeps the password and metadata of its first sign-up; those in this request
      // are not stored. Only the confirmation is mailed again.
      sendAuthMail(ctx, existing->id, email, "signup");
      return userResponse(userJson(db, existing->id));
    }
    // A registered address gets the shape of a new sign-up, without identities, and no mail. It is
    // built from the address alone so that nothing of the real account (id, dates, phone, metadata)
    // shows to whoever asks.
    auto made = db.exec("select gen_random_uuid()::text, to_json(now())#>>'{}'");
    // to_json gives the timestamp in the form the user JSON has, and one value serves all three
    // date fields, as for a row created in this moment.
    std::string stamp(made.get(0, 1));
    json::object fake{
        {"id", std::string(made.get(0, 0))},
        {"aud", "authenticated"},
        {"role", "authenticated"},
        {"email", email},
        {"phone", ""},
        {"confirmation_sent_at", stamp},
        {"app_metadata", {{"provider", "email"}, {"providers", json::array{"email"}}}},
        {"user_metadata", json::object{}},
        {"identities", json::array{}},
        {"created_at", stamp},
        {"updated_at", stamp},
        {"is_anonymous", false}};
    return jsonResponse(st::ok, fake);
  }
  std::string id = createUser(db, email, password, data, settings_.autoconfirm, false);
  if (settings_.autoconfirm) {
    // createUser has already set the confirmation time; this adds the email_verified flag to the
    // user's metadata.
    markConfirmed(db, id);
    return sessionResponse(issueSession(db, settings_, id, std::nullopt, "password", std::nullopt));
  }
  sendAuthMail(ctx, id, email, "signup");
  return userResponse(userJson(db, id));
}

Response AuthService::token(Context& ctx) {
  // The grant comes from the query string and the credentials from the JSON body. Each grant has a
  // limit of its own: 30 password attempts in five minutes per remote and address, against 1800
  // refreshes and 120 PKCE exchanges per remote.
  std::string grant = queryParam(ctx.req.query, "grant_type");
  PgConnection& db = *ctx.db;
  if (grant == "password") {
    // Cleaned but not validated: a malformed address finds no user and gets the same answer as a
    // wrong password.
    std::string email = lower(trim(text(ctx.body, "email")));
    std::string password = text(ctx.body, "password");
    if (!limits_.allow("signin:" + ctx.req.remote + ":" + email, 30, seconds(300))) {
      throw AuthError(st::too_many_requests, "over_request_rate_limit",
                      "Request rate limit reached");
    }
    // Unknown addresses still pay for one bcrypt comparison, so timing does not tell them apart.
    PgResult r = db.exec(
        "select u.id, u.encrypted_password is not null and u.encrypted_password = "
        "extensions.crypt($2, u.encrypted_password),"
        " u.email_confirmed_at is not null, coalesce(u.banned_until > now(), false)"
        " from (select 1) one left join auth.users u on lower(u.email) = $1",
        {email, password});
    // The left join starts from a one-row source, so there is a row to read even for an unknown
    // address; its id is then null.
    if (r.isNull(0, 0)) {
      db.exec(
          "select extensions.crypt($1, "
          "'$2a$10$CwTycUXWue0Thq9StjUM0uJ8.N3aM3zq1uU6hVjEWb0gJxFQOr1vK')",
          {password});
      throw AuthError(st::bad_request, "invalid_credentials", "Invalid login credentials");
    }
    // The password is judged before confirmation and ban, so those two answers are given only to
    // someone who knows it.
    if (r.get(0, 1) != "t")
      throw AuthError(st::bad_request, "invalid_credentials", "Invalid login credentials");
    if (r.get(0, 2) != "t")
      throw AuthError(st::bad_request, "email_not_confirmed", "Email not confirmed");
    if (r.get(0, 3) == "t") throw AuthError(st::bad_request, "user_banned", "User is banned");
    return sessionResponse(issueSession(db, settings_, std::string(r.get(0, 0)), std::nullopt,
                                        "password", std::nullopt));
  }
  if (grant == "refresh_token") {
    std::string refresh = text(ctx.body, "refresh_token");
    if (!limits_.allow("refresh:" + ctx.req.remote, 1800, seconds(300))) {
      throw AuthError(st::too_many_requests, "over_request_rate_limit",
                      "Request rate limit reached");
    }
    // "for update of t" makes two refreshes with the same token take turns. Under PostgreSQL's
    // default isolation the second waits for the first to commit, then sees the token revoked a
    // moment ago and takes the concurrent-refresh branch below. Without the lock both could find
    // it unused.
    PgResult r = db.exec(
        "select t.id, t.user_id, t.session_id, t.revoked, s.id is not null,"
        " coalesce(t.updated_at > now() - interval '10 seconds', false)"
        " from auth.refresh_tokens t left join auth.sessions s on s.id = t.session_id"
        " where t.token_hash = $1 for update of t",
        {sha256Hex(refresh)});
    if (refresh.empty() || r.rows() == 0) {
      throw AuthError(st::bad_request, "refresh_token_not_found",
                      "Invalid Refresh Token: Refresh Token Not Found");
    }
    std::string tokenId(r.get(0, 0)), userId(r.get(0, 1)), sessionId(r.get(0, 2));
    // The left join keeps a token whose session row is gone, so this case gets its own error and
    // not "not found".
    if (r.get(0, 4) != "t") {
      throw AuthError(st::bad_request, "session_not_found",
                      "Invalid Refresh Token: Session Not Found");
    }
    if (r.get(0, 3) == "t") {
      // A used token presented again within a few seconds is a concurrent refresh (two tabs, a
      // lost answer): it gets a fresh token of the same session. Later, someone else may hold a
      // copy, so the whole session ends.
      if (r.get(0, 5) == "t") {
        // The window runs from updated_at, set when the token was first used, and this branch does
        // not touch it, so repeats cannot stretch it. A token used at 12:00:00 is still served at
        // 12:00:04; from 12:00:10 on, its session is deleted.
        return sessionResponse(
            issueSession(db, settings_, userId, sessionId, "", sha256Hex(refresh)));
      }
      db.exec("delete from auth.sessions where id = $1", {sessionId});
      // The exception below makes handle roll back, which would bring the session back, so the
      // delete is committed first. The new "begin" leaves a transaction open for that rollback to
      // close.
      db.exec("commit");
      db.exec("begin");
      throw AuthError(st::bad_request, "refresh_token_already_used",
                      "Invalid Refresh Token: Already Used");
    }
    // Marked and not deleted, so that a second use can be recognised. updated_at starts the
    // ten-second window checked above.
    db.exec("update auth.refresh_tokens set revoked = true, updated_at = now() where id = $1",
            {tokenId});
    return sessionResponse(issueSession(db, settings_, userId, sessionId, "", sha256Hex(refresh)));
  }
  if (grant == "pkce") {
    if (!limits_.allow("pkce:" + ctx.req.remote, 120, seconds(300))) {
      throw AuthError(st::too_many_requests, "over_request_rate_limit",
                      "Request rate limit reached");
    }
    // The second half of a PKCE sign-in: verifyGet handed out the code, and the client now
    // presents it with its verifier. The grant supplies the user and the method recorded in the
    // new session.
    FlowGrant g = redeemAuthCode(db, text(ctx.body, "auth_code"), text(ctx.body, "code_verifier"));
    return sessionResponse(
        issueSession(db, settings_, g.userId, std::nullopt, g.method, std::nullopt));
  }
  throw AuthError(st::bad_request, "invalid_credentials", "unsupported_grant_type");
}

Response AuthService::otp(Context& ctx) {
  std::string email = normalisedEmail(ctx.body);
  const json::value* create = ctx.body.if_contains("create_user");
  // Only a literal false forbids creating the account. A missing field, null or the string "false"
  // all allow it.
  bool createUserAllowed = !(create && create->is_bool() && !create->as_bool());
  PgConnection& db = *ctx.db;
  auto user = findUser(db, email);
  if (!user) {
    if (!createUserAllowed)
      throw AuthError(st::unprocessable_entity, "otp_disabled", "Signups not allowed for otp");
    std::string id =
        createUser(db, email, std::nullopt, metadataOf(ctx.body, "data"), false, false);
    sendAuthMail(ctx, id, email, "signup");
  } else {
    // An unconfirmed account gets the sign-up mail. The verify type "email" accepts the code of
    // either kind, so the client need not know which was sent.
    sendAuthMail(ctx, user->id, email, user->confirmed ? "magiclink" : "signup");
  }
  return jsonResponse(st::ok, json::object{});
}

namespace {

// What is left of a token after its row is deleted: purpose tells completeLink what to do, and
// flowId links back to the PKCE flow when there was one.
struct ConsumedToken {
  std::string userId;
  std::string purpose;
  std::optional<std::string> flowId;
};

// The live token of an accepted purpose that matches a token hash, or an address and its code;
// consumes it. A typed code matches its link in either flow.
std::optional<ConsumedToken> consumeToken(PgConnection& db, const std::string& type,
                                          const std::string& email, const std::string& code,
                                          const std::string& tokenHash, int lifetime) {
  std::vector<std::string> purposes = purposesFor(type);
  if (purposes.empty()) return std::nullopt;
  // Writes a PostgreSQL array literal such as {confirmation,magiclink}. Nothing is quoted, which
  // holds only while the items are hex hashes and fixed purpose names; text from a request must
  // not be passed in.
  auto textArray = [](const std::vector<std::string>& items) {
    std::string list = "{";
    for (size_t i = 0; i < items.size(); ++i) list += (i ? "," : "") + items[i];
    return list + "}";
  };
  // Rebuilds the link hash of createOneTimeToken, so email must be spelled as it was when the mail
  // went out. A given tokenHash takes precedence, and this value then goes unused.
  std::string linkHash = sha224Hex(email + code);
  std::vector<std::string> hashes =
      !tokenHash.empty()
          ? std::vector<std::string>{storedHash(tokenHash)}
          : std::vector<std::string>{storedHash(linkHash),
                                     storedHash(std::string(kPkcePrefix) + linkHash)};
  // Checking and consuming are one statement, so of two requests with the same token only one gets
  // the row back. An expired token does not match and its row stays. An empty email switches off
  // the address test, which suits links, since they carry no address.
  PgResult r = db.exec(
      "delete from auth.one_time_tokens t where t.token_hash = any($1::text[])"
      " and t.token_type = any($2::text[]) and t.created_at > now() - make_interval(secs => "
      "$3::int)"
      " and ($4 = '' or t.relates_to = $4) returning t.user_id, t.token_type, t.flow_state_id",
      {textArray(hashes), textArray(purposes), std::to_string(lifetime), email});
  if (r.rows() == 0) return std::nullopt;
  return ConsumedToken{std::string(r.get(0, 0)), std::string(r.get(0, 1)), r.opt(0, 2)};
}

// Makes the pending new address the account's own. Refused when someone took it meanwhile.
void applyEmailChange(PgConnection& db, const std::string& userId) {
  std::optional<std::string> pending = pendingEmail(db, userId);
  if (!pending) throw AuthError(st::forbidden, "otp_expired", "Token has expired or is invalid");
  const std::string& email = *pending;
  // Answers the common case clearly; the unique index still decides when two requests race.
  if (findUser(db, email)) throw AuthError(st::unprocessable_entity, "email_exists", kEmailTaken);
  try {
    db.exec(
        "update auth.users set email = email_change, email_change = '',"
        " email_confirmed_at = coalesce(email_confirmed_at, now()), updated_at = now() where id = "
        "$1",
        {userId});
  } catch (const PgError& e) {
    // 23505 is PostgreSQL's unique violation: another account took the address between the check
    // and the update. Other database errors pass on unchanged.
    if (e.sqlstate == "23505")
      throw AuthError(st::unprocessable_entity, "email_exists", kEmailTaken);
    throw;
  }
  db.exec(
      "update auth.identities set identity_data = identity_data || jsonb_build_object('email',"
      " $2::text, 'email_verified', true), updated_at = now() where user_id = $1 and provider = "
      "'email'",
      {userId, email});
  // Codes and links mailed to the old address stop working with it.
  db.exec("delete from auth.one_time_tokens where user_id = $1", {userId});
}

// What a verified token does to its account. False when it was the first of the two
// confirmations an e-mail change needs, so there is nothing to sign in to yet.
bool completeLink(PgConnection& db, const ConsumedToken& t) {
  // Recovery and magic links also confirm the address, since whoever used one can read its mail.
  if (t.purpose.rfind("email_change_", 0) != 0) {
    markConfirmed(db, t.userId);
    return true;
  }
  // consumeToken has already deleted the token in hand, so a row found here belongs to the other
  // mail box. If the new address confirms first, the row for the current one remains and the
  // result is false; when that is confirmed too, none is left and the change is applied. The order
  // does not matter. Age is not checked, so an expired counterpart still holds the change back
  // until the mails are sent again.
  PgResult other = db.exec(
      "select 1 from auth.one_time_tokens where user_id = $1"
      " and token_type in ('email_change_new', 'email_change_current')",
      {t.userId});
  if (other.rows() > 0) return false;
  applyEmailChange(db, t.userId);
  return true;
}

// `target` with `params` (already encoded) added to its query.
std::string withQuery(const std::string& target, const std::string& params) {
  // "/app" with "code=x" gives "/app?code=x", and "/app?a=1" gives "/app?a=1&code=x". The target
  // must have no fragment, or the parameters would land inside it.
  return target + (target.find('?') == std::string::npos ? "?" : "&") + params;
}

// The location can hold session tokens or a sign-in code, so no cache may keep the answer. The 11
// is Beast's notation for HTTP/1.1.
Response seeOther(const std::string& location) {
  Response r{st::see_other, 11};
  r.set(http::field::location, location);
  r.set(http::field::cache_control, "no-store");
  r.prepare_payload();
  return r;
}

}  // namespace

Response AuthService::verifyPost(Context& ctx) {
  std::string type = text(ctx.body, "type");
  std::string tokenHash = text(ctx.body, "token_hash");
  std::string code = trim(text(ctx.body, "token"));
  std::string email = lower(trim(text(ctx.body, "email")));
  // The second limit follows the address. A code has only a million values, so ten tries in five
  // minutes per address bound the guessing however many remotes take part. Requests with a token
  // hash alone have no address and count against the remote only.
  if (!limits_.allow("verify:" + ctx.req.remote, 120, seconds(300)) ||
      (!email.empty() && !limits_.allow("verify-email:" + email, 10, seconds(300)))) {
    throw AuthError(st::too_many_requests, "over_request_rate_limit", "Request rate limit reached");
  }
  if (tokenHash.empty() && (email.empty() || code.empty())) {
    throw AuthError(st::bad_request, "validation_failed",
                    "Verify requires either a token or a token hash");
  }
  PgConnection& db = *ctx.db;
  // With a token hash the address is left out, which also drops the test that the token was sent
  // to it; the hash alone identifies the row. The type still has to accept the token's purpose.
  auto found = consumeToken(db, type, tokenHash.empty() ? email : "", code, tokenHash,
                            settings_.oneTimeTokenSeconds);
  if (!found) throw AuthError(st::forbidden, "otp_expired", "Token has expired or is invalid");
  // One mail box has confirmed and the other is outstanding: a success, but without a session.
  if (!completeLink(db, *found)) return jsonResponse(st::ok, {{"msg", kOneOfTwoConfirmed}});
  // Redeemed here, the link's PKCE flow has no code left to give out.
  if (found->flowId) dropFlow(db, *found->flowId);
  return sessionResponse(
      issueSession(db, settings_, found->userId, std::nullopt, "otp", std::nullopt));
}

// The click on a mailed link: 303 to the allowed target, carrying the session in the fragment
// (implicit flow), or a code in the query (PKCE). Errors go in the fragment, and for PKCE in the
// query too, where the client looks.
Response AuthService::verifyGet(Context& ctx) {
  std::string type = queryParam(ctx.req.query, "type");
  std::string token = queryParam(ctx.req.query, "token");
  std::string target = redirects_.resolve(queryParam(ctx.req.query, "redirect_to"));
  // A fragment of its own would clash with the one added below, so the target loses it first.
  target = target.substr(0, target.find('#'));
  // Read from the token's text and not from its row, so even a token that is no longer found fails
  // in the form its client expects.
  bool pkce = token.rfind(kPkcePrefix, 0) == 0;
  // Failures become redirects too, since a browser following a mailed link is on the other end. An
  // expired link ends in
  // "error_code=otp_expired&error_description=Email%20link%20is%20invalid%20or%20has%20expired".
  auto fail = [&](const std::string& code, const std::string& description) {
    std::string params = "error=access_denied&error_code=" + formEncode(code) +
                         "&error_description=" + formEncode(description);
    return seeOther((pkce ? withQuery(target, params) : target) + "#" + params + "&sb=");
  };
  if (!limits_.allow("verify:" + ctx.req.remote, 120, seconds(300)))
    return fail("over_request_rate_limit", "Request rate limit reached");
  PgConnection& db = *ctx.db;
  // An empty token has to stop here: consumeToken would take it as a request to match by address
  // and code, and both are empty.
  auto found = token.empty() ? std::nullopt
                             : consumeToken(db, type, "", "", token, settings_.oneTimeTokenSeconds);
  if (!found) return fail("otp_expired", "Email link is invalid or has expired");
  try {
    if (!completeLink(db, *found)) {
      std::string params = "message=" + formEncode(kOneOfTwoConfirmed);
      return seeOther((pkce ? withQuery(target, params) : target) + "#" + params);
    }
    // No session is made on this path. The browser carries a code back to the client, which
    // exchanges it through the "pkce" grant together with its verifier.
    if (pkce) {
      if (!found->flowId)
        throw AuthError(st::forbidden, "flow_state_not_found", "No associated flow state found");
      return seeOther(withQuery(target, "code=" + formEncode(issueAuthCode(db, *found->flowId))));
    }
  } catch (const AuthError& e) {
    // Returning and not throwing lets handle commit, so the token consumed above stays used. If a
    // failed statement had aborted the transaction, PostgreSQL turns that commit into a rollback.
    return fail(e.code, e.what());
  }
  json::object s = issueSession(db, settings_, found->userId, std::nullopt, "otp", std::nullopt);
  // The fragment stays in the browser and is not sent to the target's server. Both tokens consist
  // of characters that need no escaping; the type comes from the query and is encoded.
  return seeOther(target + "#access_token=" + std::string(s["access_token"].as_string()) +
                  "&expires_at=" + std::to_string(s["expires_at"].as_int64()) +
                  "&expires_in=" + std::to_string(s["expires_in"].as_int64()) +
                  "&refresh_token=" + std::string(s["refresh_token"].as_string()) +
                  "&token_type=bearer&type=" + formEncode(type) + "&sb=");
}

Response AuthService::recover(Context& ctx) {
  std::string email = normalisedEmail(ctx.body);
  // The interval applies whether or not the address has an account, so answers reveal nothing.
  claimMailSlot(limits_, settings_, {email});
  // A found and an unknown address end in the same empty object.
  if (auto user = findUser(*ctx.db, email)) sendAuthMail(ctx, user->id, email, "recovery", false);
  return jsonResponse(st::ok, json::object{});
}

Response AuthService::resend(Context& ctx) {
  std::string email = normalisedEmail(ctx.body);
  std::string type = text(ctx.body, "type");
  if (type != "signup" && type != "email_change")
    throw AuthError(st::bad_request, "validation_failed", "Unsupported type for resend: " + type);
  claimMailSlot(limits_, settings_, {email});
  PgConnection& db = *ctx.db;
  auto user = findUser(db, email);
  // When nothing is waiting for confirmation no mail goes out, yet the answer is the same. For an
  // address change the request names the current address, and the stored pending one supplies the
  // other mail box.
  if (user && type == "signup" && !user->confirmed) {
    sendAuthMail(ctx, user->id, email, "signup", false);
  } else if (user && type == "email_change") {
    if (auto next = pendingEmail(db, user->id)) mailEmailChange(ctx, user->id, email, *next);
  }
  return jsonResponse(st::ok, json::object{});
}

Response AuthService::getUser(Context& ctx) {
  TokenUser u = requireUser(ctx.req, *ctx.db, settings_);
  return userResponse(userJson(*ctx.db, u.userId));
}

Response AuthService::putUser(Context& ctx) {
  TokenUser u = requireUser(ctx.req, *ctx.db, settings_);
  PgConnection& db = *ctx.db;
  // Password, metadata and address are each optional and applied in this order. They share
  // handle's transaction, so a refused address also undoes a password set a moment before.
  if (const json::value* pw = ctx.body.if_contains("password"); pw && pw->is_string()) {
    std::string password(pw->as_string());
    checkPassword(password);
    // Using the stored hash as the salt repeats its computation, so the results are equal exactly
    // when the password is unchanged. An account without a password yields false and may set its
    // first one.
    PgResult same = db.exec(
        "select encrypted_password is not null and encrypted_password = extensions.crypt($2, "
        "encrypted_password)"
        " from auth.users where id = $1",
        {u.userId, password});
    if (same.rows() && same.get(0, 0) == "t") {
      throw AuthError(st::unprocessable_entity, "same_password",
                      "New password should be different from the old password.");
    }
    db.exec(
        "update auth.users set encrypted_password = extensions.crypt($2, extensions.gen_salt('bf', "
        "10)),"
        " updated_at = now() where id = $1",
        {u.userId, password});
  }
  // With {"a": 1, "b": 2} stored, sending {"b": null, "c": 3} leaves {"a": 1, "c": 3}: the merge
  // first writes the null, then the subtraction drops that key.
  if (const json::value* data = ctx.body.if_contains("data"); data && data->is_object()) {
    // Keys merge into the metadata; a key set to null is removed.
    db.exec(
        "update auth.users set raw_user_meta_data = (coalesce(raw_user_meta_data, '{}') || "
        "$2::jsonb)"
        " - coalesce((select array_agg(k) from jsonb_each($2::jsonb) e(k, v) where v = "
        "'null'::jsonb), '{}'::text[]),"
        " updated_at = now() where id = $1",
        {u.userId, json::serialize(*data)});
  }
  if (!text(ctx.body, "email").empty()) changeEmail(ctx, u.userId);
  return userResponse(userJson(db, u.userId));
}

// A new address takes effect once confirmed from both mail boxes (at once with auto-confirm, as
// sign-up does).
void AuthService::changeEmail(Context& ctx, const std::string& userId) {
  PgConnection& db = *ctx.db;
  std::string next = normalisedEmail(ctx.body);
  // Lowered so that it compares with the normalised new address; a change of case alone then
  // counts as no change.
  std::string current(
      db.exec("select coalesce(lower(email), '') from auth.users where id = $1", {userId})
          .get(0, 0));
  if (next == current) return;
  if (findUser(db, next)) throw AuthError(st::unprocessable_entity, "email_exists", kEmailTaken);
  if (settings_.autoconfirm) {
    // applyEmailChange reads the new address from this column, so it has to be filled first even
    // when nothing is left to confirm.
    db.exec("update auth.users set email_change = $2 where id = $1", {userId, next});
    applyEmailChange(db, userId);
    return;
  }
  // Both mail boxes are about to get a mail, so both intervals are claimed; either one can refuse
  // the request.
  claimMailSlot(limits_, settings_, {next, current});
  mailEmailChange(ctx, userId, current, next);
}

Response AuthService::logout(Context& ctx) {
  TokenUser u = requireUser(ctx.req, *ctx.db, settings_);
  std::string scope = queryParam(ctx.req.query, "scope");
  // Without a scope the user is signed out everywhere, not just on this device.
  if (scope.empty()) scope = "global";
  // Ending a session means deleting its row. requireUser and the refresh grant both look for it,
  // so access and refresh tokens stop working with them at once.
  if (scope == "local") {
    ctx.db->exec("delete from auth.sessions where id = $1", {u.sessionId});
  } else if (scope == "others") {
    ctx.db->exec("delete from auth.sessions where user_id = $1 and id <> $2",
                 {u.userId, u.sessionId});
  } else if (scope == "global") {
    ctx.db->exec("delete from auth.sessions where user_id = $1", {u.userId});
  } else {
    throw AuthError(st::bad_request, "validation_failed",
                    "Unsupported logout scope \"" + scope + "\"");
  }
  Response r{st::no_content, 11};
  r.prepare_payload();
  return r;
}

Response AuthService::invite(Context& ctx) {
  requireServiceRole(ctx.req, settings_);
  std::string email = normalisedEmail(ctx.body);
  PgConnection& db = *ctx.db;
  auto user = findUser(db, email);
  if (user && user->confirmed) {
    throw AuthError(st::unprocessable_entity, "email_exists",
                    "A user with this email address has already been registered");
  }
  // An unconfirmed account can be invited again: it is reused and gets a new token. The metadata
  // in the request and the invitation time are stored only for a new account.
  std::string id =
      user ? user->id
           : createUser(db, email, std::nullopt, metadataOf(ctx.body, "data"), false, true);
  sendAuthMail(ctx, id, email, "invite");
  return userResponse(userJson(db, id));
}

Response AuthService::admin(Context& ctx, const std::string& rest) {
  // Comes before any path is matched, so a caller without the role learns nothing about which
  // admin paths exist.
  requireServiceRole(ctx.req, settings_);
  PgConnection& db = *ctx.db;
  http::verb m = ctx.req.method();
  if (rest == "users" && m == http::verb::post) {
    std::string email = normalisedEmail(ctx.body);
    if (findUser(db, email)) {
      throw AuthError(st::unprocessable_entity, "email_exists",
                      "A user with this email address has already been registered");
    }
    // Left empty, the account is created without a password; a value that is not a string is
    // treated the same way.
    std::optional<std::string> password;
    if (const json::value* pw = ctx.body.if_contains("password"); pw && pw->is_string()) {
      password = std::string(pw->as_string());
      checkPassword(*password);
    }
    const json::value* confirm = ctx.body.if_contains("email_confirm");
    bool confirmed = confirm && confirm->is_bool() && confirm->as_bool();
    std::string id =
        createUser(db, email, password, metadataOf(ctx.body, "user_metadata"), confirmed, false);
    // Adds the email_verified flag to the metadata, which createUser leaves out.
    if (confirmed) markConfirmed(db, id);
    return userResponse(userJson(db, id));
  }
  if (rest == "users" && m == http::verb::get) {
    // kUserJson ends as text, so it is cast back to jsonb; otherwise the array would hold quoted
    // strings and not objects. With no users coalesce turns the null aggregate into an empty
    // array.
    PgResult r = db.exec(
        std::string("select coalesce(json_agg(x.j order by x.c), '[]')::text from (select ") +
        kUserJson + "::jsonb as j, u.created_at as c from auth.users u) x");
    return textResponse(st::ok,
                        "{\"users\":" + std::string(r.get(0, 0)) + ",\"aud\":\"authenticated\"}",
                        "application/json; charset=utf-8");
  }
  if (rest.rfind("users/", 0) == 0) {
    std::string id = rest.substr(6);
    // Compared as text, so an id that is not a UUID ends in a 404 here and does not fail a cast.
    // The statements below can then use it as a key.
    PgResult exists = db.exec("select 1 from auth.users where id::text = $1", {id});
    if (exists.rows() == 0) throw AuthError(st::not_found, "user_not_found", "User not found");
    if (m == http::verb::get) return userResponse(userJson(db, id));
    if (m == http::verb::delete_) {
      db.exec("delete from auth.users where id = $1", {id});
      return jsonResponse(st::ok, json::object{});
    }
    if (m == http::verb::put) {
      if (const json::value* pw = ctx.body.if_contains("password"); pw && pw->is_string()) {
        checkPassword(std::string(pw->as_string()));
        db.exec(
            "update auth.users set encrypted_password = extensions.crypt($2, "
            "extensions.gen_salt('bf', 10)),"
            " updated_at = now() where id = $1",
            {id, std::string(pw->as_string())});
      }
      // Only true has an effect; false does not take a confirmation back.
      if (const json::value* c = ctx.body.if_contains("email_confirm");
          c && c->is_bool() && c->as_bool()) {
        markConfirmed(db, id);
      }
      for (const char* key : {"user_metadata", "app_metadata"}) {
        if (const json::value* v = ctx.body.if_contains(key); v && v->is_object()) {
          // The column name is chosen from two fixed ones and only the value comes from the
          // request. This is a plain merge: a key sent as null is stored as null, where putUser
          // would remove it.
          std::string column =
              std::string(key) == "user_metadata" ? "raw_user_meta_data" : "raw_app_meta_data";
          db.exec("update auth.users set " + column + " = coalesce(" + column +
                      ", '{}') || $2::jsonb, updated_at = now()"
                      " where id = $1",
                  {id, json::serialize(*v)});
        }
      }
      return userResponse(userJson(db, id));
    }
  }
  // Does what the mailing endpoints do up to the mail itself: the code and link go back to the
  // caller, who delivers them. No mail interval is claimed.
  if (rest == "generate_link" && m == http::verb::post) {
    std::string type = text(ctx.body, "type");
    std::string email = normalisedEmail(ctx.body);
    auto user = findUser(db, email);
    std::string id;
    if (type == "signup" || type == "invite") {
      if (user && user->confirmed) {
        throw AuthError(st::unprocessable_entity, "email_exists",
                        "A user with this email address has already been registered");
      }
      std::optional<std::string> password;
      if (type == "signup") {
        // A missing password reads as empty and fails the length check, so a sign-up link needs
        // one even for an existing account, though only a new account stores it.
        password = text(ctx.body, "password");
        checkPassword(*password);
      }
      id = user ? user->id
                : createUser(db, email, password, metadataOf(ctx.body, "data"), false,
                             type == "invite");
    } else if (type == "magiclink" || type == "recovery") {
      if (!user) throw AuthError(st::not_found, "user_not_found", "User with this email not found");
      id = user->id;
    } else {
      throw AuthError(st::bad_request, "validation_failed", "Invalid link type");
    }
    // No flow is attached, so the link has no PKCE prefix and opening it leads to a session in the
    // fragment.
    OneTime t = createOneTimeToken(db, id, email, purposeOf(type), std::nullopt);
    markSent(db, id, type);
    // Taken from the body here, whereas the mailing endpoints read redirect_to from the query
    // string.
    std::string target = redirects_.resolve(text(ctx.body, "redirect_to"));
    json::value out = json::parse(userJson(db, id));
    json::object& o = out.as_object();
    o["action_link"] = verifyLink(settings_, t.tokenHash, type, target);
    o["email_otp"] = t.code;
    o["hashed_token"] = t.tokenHash;
    o["redirect_to"] = target;
    o["verification_type"] = type;
    // Repeats the five values set above, so a change to one has to be made in both places.
    o["properties"] = {{"action_link", o["action_link"]},
                       {"email_otp", t.code},
                       {"hashed_token", t.tokenHash},
                       {"redirect_to", target},
                       {"verification_type", type}};
    return jsonResponse(st::ok, out);
  }
  throw AuthError(st::not_found, "not_found", "Not found");
}

}  // namespace rimbawan::auth
