/*
 * Sends requests straight into FunctionService::handle, without a server, and checks the status,
 * the body and whether the registered function ran. Tokens are signed here with signJwt under the
 * secret the service was built with, so a case breaks one thing at a time: the header, the secret,
 * the expiry, the role or the name. A second test lets the function itself throw.
 */
#include "functions/function_service.h"

#include <gtest/gtest.h>

namespace rimbawan::functions {
namespace {

namespace json = boost::json;

const std::string kSecret = "rahasia-uji";

// An empty authorization leaves the header out altogether, which is a different case from a header
// with a bad token.
Request call(const std::string& name, const std::string& authorization) {
  Request r;
  r.msg.method(http::verb::post);
  r.path = "/functions/v1/" + name;
  if (!authorization.empty()) r.msg.set(http::field::authorization, authorization);
  return r;
}

// The handler counts its runs and echoes the caller, so the test sees both that a refused call
// never reached it and that the verified claims did.
TEST(FunctionService, ChecksTheTokenBeforeTheFunctionRuns) {
  FunctionService service(kSecret);
  int runs = 0;
  service.add("gema", [&](const FunctionCall& c) {
    ++runs;
    return jsonResponse(http::status::ok, {{"role", c.caller.role}, {"sub", c.caller.sub()}});
  });
  long long now = nowSeconds();
  std::string user =
      signJwt({{"sub", "u1"}, {"role", "authenticated"}, {"exp", now + 60}}, kSecret);
  struct Case {
    std::string name, authorization;
    http::status status;
    std::string body;
  };
  // Role "postgres" is refused although its signature is right. The expired token lies 120 s back,
  // well past the 30 s of skew in verifyJwt.
  for (const auto& c : std::vector<Case>{
           {"gema", "Bearer " + user, http::status::ok, R"({"role":"authenticated","sub":"u1"})"},
           {"gema", "", http::status::unauthorized,
            R"({"code":401,"message":"Missing authorization header"})"},
           {"gema", "Bearer " + signJwt({{"role", "authenticated"}}, "lain"),
            http::status::unauthorized, R"({"code":401,"message":"Invalid JWT"})"},
           {"gema", "Bearer " + signJwt({{"role", "authenticated"}, {"exp", now - 120}}, kSecret),
            http::status::unauthorized, R"({"code":401,"message":"Invalid JWT"})"},
           {"gema", "Bearer " + signJwt({{"role", "postgres"}}, kSecret),
            http::status::unauthorized, R"({"code":401,"message":"Invalid JWT"})"},
           {"hilang", "Bearer " + user, http::status::not_found,
            R"({"code":"NOT_FOUND","message":"Requested function was not found"})"},
           {"gema/lagi", "Bearer " + user, http::status::not_found,
            R"({"code":"NOT_FOUND","message":"Requested function was not found"})"},
       }) {
    Response r = service.handle(call(c.name, c.authorization));
    EXPECT_EQ(r.result(), c.status) << c.name << " " << c.authorization;
    // Both sides are parsed, so key order and spacing don't matter.
    EXPECT_EQ(json::parse(r.body()), json::parse(c.body)) << c.name;
  }
  // Of the seven calls just the first may run the function.
  EXPECT_EQ(runs, 1);
}

TEST(FunctionService, TurnsAFailingFunctionIntoAServerError) {
  FunctionService service(kSecret);
  service.add("rusak", [](const FunctionCall&) -> Response { throw std::runtime_error("x"); });
  Response r = service.handle(call("rusak", "Bearer " + signJwt({{"role", "anon"}}, kSecret)));
  EXPECT_EQ(r.result(), http::status::internal_server_error);
}

}  // namespace
}  // namespace rimbawan::functions
