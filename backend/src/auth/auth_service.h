// /auth/v1: accounts, sessions and one-time codes, answering with the JSON and error codes the
// official client expects. Passwords are bcrypt hashes made by pgcrypto; refresh tokens rotate,
// and presenting a used one ends its whole session.
#pragma once

#include <string>

#include "auth/mailer.h"
#include "auth/rate_limiter.h"
#include "auth/redirect_policy.h"
#include "http.h"
#include "pg_pool.h"

namespace rimbawan::auth {

struct AuthSettings {
  std::string jwtSecret;
  std::string issuer;     // "<public url>/auth/v1"
  std::string publicUrl;  // where mailed links point
  bool autoconfirm = false;
  int mailIntervalSeconds = 60;
  int accessTokenSeconds = 3600;
  int oneTimeTokenSeconds = 86400;
};

class AuthService {
 public:
  AuthService(PgPool& pool, AuthSettings settings, RedirectPolicy redirects, Mailer& mailer);
  Response handle(const Request& req);

 private:
  struct Context;
  Response route(Context& ctx);
  Response signup(Context& ctx);
  Response token(Context& ctx);
  Response otp(Context& ctx);
  Response verifyPost(Context& ctx);
  Response verifyGet(Context& ctx);
  Response recover(Context& ctx);
  Response resend(Context& ctx);
  Response getUser(Context& ctx);
  Response putUser(Context& ctx);
  Response logout(Context& ctx);
  Response invite(Context& ctx);
  Response admin(Context& ctx, const std::string& rest);
  void changeEmail(Context& ctx, const std::string& userId);
  void sendAuthMail(Context& ctx, const std::string& userId, const std::string& email,
                    const std::string& type, bool checkInterval = true);
  void mailEmailChange(Context& ctx, const std::string& userId, const std::string& current,
                       const std::string& next);

  PgPool& pool_;
  AuthSettings settings_;
  RedirectPolicy redirects_;
  Mailer& mailer_;
  RateLimiter limits_;
};

}  // namespace rimbawan::auth
