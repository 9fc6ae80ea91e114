/*
 * Pins down what happens to an address in three places: navigation inside the window, a request
 * for a new window, and the buka_eksternal command. It also checks which pages count as trusted.
 * The policy functions are run over tables of addresses, with the release and development answers
 * side by side where they can differ. The command test replaces the system opener with a lambda
 * that records what it was given.
 */
#include "host/core/link_policy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/external_command.h"
#include "host/core/web_address.h"

namespace rimbawan::host {
namespace {

using ::testing::StartsWith;

TEST(NavigationPolicy, DecidesEveryAddressKind) {
  struct Case {
    const char* url;
    Navigation release;
    Navigation development;
  };
  using enum Navigation;
  // The two modes differ just for loopback hosts, which development loads inside the app on any
  // port. The whole host name has to match, so one that merely begins with localhost is handed
  // off. The http address whose host is app is handed off as well, since the app's pages are known
  // by scheme and not by host alone. Schemes and hosts match in any letter case.
  const Case cases[] = {
      {"about:blank", kAllow, kAllow},
      {"data:text/html,<p>halo dunia</p>", kAllow, kAllow},
      {"blob:rimbawan-app://app/1b2c", kAllow, kAllow},
      {"rimbawan-app://app/", kAllow, kAllow},
      {"RIMBAWAN-APP://app/supplier/", kAllow, kAllow},
      {"http://localhost:5173/", kHandOff, kAllow},
      {"http://127.0.0.1:8080/x", kHandOff, kAllow},
      {"https://LOCALHOST/", kHandOff, kAllow},
      {"http://localhost.evil.example/", kHandOff, kHandOff},
      {"http://app/", kHandOff, kHandOff},
      {"https://rimbawan.id/unduh/", kHandOff, kHandOff},
      {"https://maps.example/?q=a|b^c", kHandOff, kHandOff},
      {"mailto:kantor@rimbawan.id", kHandOff, kHandOff},
      {"tel:+62811", kHandOff, kHandOff},
      {"whatsapp://send?text=Halo", kHandOff, kHandOff},
      {"file:///etc/passwd", kDeny, kDeny},
      {"ftp://files.example/a", kDeny, kDeny},
      {"javascript:alert(1)", kDeny, kDeny},
      {"bukan alamat", kDeny, kDeny},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideNavigation(c.url, false), c.release) << c.url;
    EXPECT_EQ(decideNavigation(c.url, true), c.development) << c.url;
  }
}

// Stricter than navigation: the chat scheme is handed off there but denied here, and the app's own
// pages may not open a second window either.
TEST(NewWindowPolicy, OnlyWebMailAndPhoneLeaveTheApp) {
  EXPECT_EQ(decideNewWindow("https://wa.me/62811"), Navigation::kHandOff);
  EXPECT_EQ(decideNewWindow("mailto:a@b.id"), Navigation::kHandOff);
  EXPECT_EQ(decideNewWindow("tel:123"), Navigation::kHandOff);
  EXPECT_EQ(decideNewWindow("whatsapp://send"), Navigation::kDeny);
  EXPECT_EQ(decideNewWindow("rimbawan-app://app/cetak"), Navigation::kDeny);
  EXPECT_EQ(decideNewWindow("file:///tmp/x"), Navigation::kDeny);
}

TEST(ExternalCommand, ChecksTheAddressBeforeOpening) {
  std::vector<std::string> opened;
  // Both posters drop their tasks, so an answer arrives just because the command runs and replies
  // inside invoke. As a background command it would leave answer empty.
  CommandTable table([](std::string_view) { return true; }, [](auto) {}, [](auto) {});
  addExternalCommand(table, [&](std::string_view url) {
    // Stands for a system without a phone program; the opener's error text must reach the caller
    // unchanged.
    if (url.starts_with("tel:")) return Result<Done>::failure("No application is registered");
    opened.emplace_back(url);
    return Result<Done>::success({});
  });
  auto call = [&](const char* url) {
    std::string answer;
    boost::json::object args;
    args["url"] = url;
    table.invoke("buka_eksternal", args, "rimbawan-app://app/",
                 [&](const CommandResult& r) { answer = r.ok() ? "null" : r.error(); });
    return answer;
  };
  // A space in the address and an address without a scheme are both rejected before any scheme
  // check.
  EXPECT_THAT(call("https://rimbawan.id/a b"), StartsWith("alamat tidak valid: "));
  EXPECT_THAT(call("/relatif"), StartsWith("alamat tidak valid: "));
  EXPECT_EQ(call("ftp://files.example/a"), "skema ftp tidak diizinkan");
  // The scheme is lowercased in the message as well as for the comparison.
  EXPECT_EQ(call("FILE:///etc/passwd"), "skema file tidak diizinkan");
  EXPECT_EQ(call("tel:+62811"), "No application is registered");
  EXPECT_EQ(call("https://wa.me/62811?text=Halo%20Pak"), "null");
  EXPECT_EQ(call("https://x.id/cari?q={kayu}|jati"), "null");
  EXPECT_EQ(call("whatsapp://send?phone=62811"), "null");
  // Addresses reach the opener exactly as given: %20 is not decoded, and the braces and the bar
  // are not encoded. None of the refused ones is here.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://wa.me/62811?text=Halo%20Pak",
                                              "https://x.id/cari?q={kayu}|jati",
                                              "whatsapp://send?phone=62811"}));
}

TEST(TrustedPages, OnlyTheAssetOriginAndTheDevServer) {
  struct Case {
    const char* url;
    bool release;
    bool development;
  };
  // Being allowed to load is not being trusted: about:blank, data pages and loopback port 8080 may
  // load in development but are false here. The development server must match in scheme and port,
  // so https on port 5173 fails, and the app's own origin must have no port, so app:81 fails.
  const Case cases[] = {
      {"rimbawan-app://app/", true, true},
      {"rimbawan-app://app/supplier/index.html#x", true, true},
      {"rimbawan-app://other/", false, false},
      {"rimbawan-app://app:81/", false, false},
      {"http://localhost:5173/", false, true},
      {"http://127.0.0.1:5173/#/kas", false, true},
      {"http://127.0.0.1:8080/", false, false},
      {"https://localhost:5173/", false, false},
      {"about:blank", false, false},
      {"data:text/html,x", false, false},
      {"https://rimbawan.id/", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isTrustedPage(c.url, false), c.release) << c.url;
    EXPECT_EQ(isTrustedPage(c.url, true), c.development) << c.url;
  }
}

}  // namespace
}  // namespace rimbawan::host
