#include "auth/redirect_policy.h"

#include <gtest/gtest.h>

namespace rimbawan::auth {
namespace {

TEST(RedirectPolicy, OnlyKnownOriginsAndTheAppScheme) {
  RedirectPolicy p("http://127.0.0.1:54321/",
                   {"http://127.0.0.1:54321", "rimbawan-app://app", "http://localhost:5173"});
  struct Case {
    const char* requested;
    const char* expected;
  };
  for (const Case& c : {Case{"", "http://127.0.0.1:54321/"},
                        Case{"http://127.0.0.1:54321/masuk", "http://127.0.0.1:54321/masuk"},
                        Case{"http://localhost:5173/", "http://localhost:5173/"},
                        Case{"rimbawan-app://app/", "rimbawan-app://app/"},
                        Case{"rimbawan://verifikasi", "rimbawan://verifikasi"},
                        Case{"rimbawan://lain", "http://127.0.0.1:54321/"},
                        Case{"https://evil.example/", "http://127.0.0.1:54321/"},
                        Case{"http://127.0.0.1:54321@evil.example/", "http://127.0.0.1:54321/"},
                        Case{"http://user@127.0.0.1:54321/", "http://127.0.0.1:54321/"},
                        Case{"//evil.example/", "http://127.0.0.1:54321/"},
                        Case{"javascript:alert(1)", "http://127.0.0.1:54321/"}}) {
    EXPECT_EQ(p.resolve(c.requested), c.expected) << c.requested;
  }
}

}  // namespace
}  // namespace rimbawan::auth
