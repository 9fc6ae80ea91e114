/*
 * Tests how a release document is turned into a release for a fixed platform key, "linux-x86_64".
 * Passing the key explicitly makes the results independent of the system the tests run on. The
 * accepted feeds cover the choice of the package entry and the optional notes; a table of broken
 * feeds covers the refusals.
 */
#include "host/core/update/release_feed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rimbawan::host::update {
namespace {

using ::testing::HasSubstr;

// All three entries have different urls and signatures, so a mix of fields from two entries would
// show up.
TEST(ReleaseFeed, PlatformEntryWinsOverTopLevel) {
  const auto r = parseReleaseFeed(R"({"version":"0.2.5","notes":"Perbaikan","url":"https://a/top",
      "signature":"c3RvcA==","platforms":{"linux-x86_64":{"url":"https://a/linux","signature":"bGlu"},
      "windows-x86_64":{"url":"https://a/win","signature":"d2lu"}}})",
                                  "linux-x86_64");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value().version, "0.2.5");
  EXPECT_EQ(r.value().notes, "Perbaikan");
  EXPECT_EQ(r.value().url, "https://a/linux");
  EXPECT_EQ(r.value().signature, "bGlu");
}

// `platforms` exists but lists just Windows, so the top-level package is used. The feed has no
// `notes`, which must give an empty optional, not an empty string.
TEST(ReleaseFeed, FallsBackToTopLevelForUnlistedPlatform) {
  const auto r = parseReleaseFeed(R"({"version":"0.2.5","url":"https://a/top","signature":"c2ln",
      "platforms":{"windows-x86_64":{"url":"https://a/win","signature":"d2lu"}}})",
                                  "linux-x86_64");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value().url, "https://a/top");
  EXPECT_FALSE(r.value().notes);
}

// An explicit null counts as absent, unlike the number 5 in the refusal table, which is an error.
TEST(ReleaseFeed, NullNotesAreNoNotes) {
  const auto r = parseReleaseFeed(
      R"({"version":"0.2.5","notes":null,"url":"https://a/p","signature":"c2ln"})", "linux-x86_64");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_FALSE(r.value().notes);
}

TEST(ReleaseFeed, Refusals) {
  struct Case {
    const char* feed;
    const char* text;
  };
  // Each feed breaks one rule and is matched by a piece of its message. For text that is not JSON
  // just the common prefix is checked, since the rest of the message comes from the JSON library.
  // A missing signature and an empty one must give the same refusal.
  const Case cases[] = {
      {"tidak json", "info rilis tidak valid"},
      {"[1]", "bukan objek"},
      {R"({"url":"https://a/p","signature":"c2ln"})", "tidak ada version"},
      {R"({"version":"0.3","url":"https://a/p","signature":"c2ln"})", "bukan versi semantik"},
      {R"({"version":"0.2.5","notes":5,"url":"https://a/p","signature":"c2ln"})", "notes"},
      {R"({"version":"0.2.5","platforms":{"windows-x86_64":{"url":"https://a/w","signature":"c2ln"}}})",
       "tidak punya paket untuk linux-x86_64"},
      {R"({"version":"0.2.5","platforms":{"linux-x86_64":"https://a/l"}})", "bukan objek"},
      {R"({"version":"0.2.5","url":"https://a/p"})", "tidak bertanda tangan"},
      {R"({"version":"0.2.5","url":"https://a/p","signature":""})", "tidak bertanda tangan"},
  };
  for (const auto& c : cases) {
    const auto r = parseReleaseFeed(c.feed, "linux-x86_64");
    ASSERT_FALSE(r.ok()) << c.feed;
    EXPECT_THAT(r.error(), HasSubstr(c.text)) << c.feed;
  }
}

}  // namespace
}  // namespace rimbawan::host::update
