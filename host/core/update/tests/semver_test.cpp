/*
 * Tests version parsing and precedence: an ascending chain, equality without build metadata, and a
 * list of texts that must not parse. The comparisons parse their texts through one helper, which
 * reports a text that fails to parse.
 */
#include "host/core/update/semver.h"

#include <gtest/gtest.h>

#include <vector>

namespace rimbawan::host::update {
namespace {

Semver v(const char* text) {
  const auto parsed = Semver::parse(text);
  EXPECT_TRUE(parsed) << text;
  // The fallback keeps a failed parse from dereferencing an empty optional; the expectation above
  // has already marked the test as failed.
  return parsed.value_or(*Semver::parse("0.0.0"));
}

TEST(Semver, FollowsPrecedenceChain) {
  // Each version is lower than the next one.
  const std::vector<const char*> chain = {"0.2.4-alpha", "0.2.4-alpha.1", "0.2.4-alpha.beta",
                                          "0.2.4-beta",  "0.2.4-beta.2",  "0.2.4-beta.11",
                                          "0.2.4-rc.1",  "0.2.4",         "0.2.5",
                                          "0.2.10",      "0.10.0",        "1.0.0",
                                          "10.0.0"};
  // Neighbours are compared in both directions. Pairs such as "beta.2" and "beta.11", or "0.2.5"
  // and "0.2.10", would fail if numbers were compared as text.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    EXPECT_LT(v(chain[i]), v(chain[i + 1])) << chain[i] << " < " << chain[i + 1];
    EXPECT_GT(v(chain[i + 1]), v(chain[i]));
  }
}

TEST(Semver, IgnoresBuildMetadata) {
  EXPECT_EQ(v("0.2.4+build.7"), v("0.2.4"));
  EXPECT_EQ(v("0.2.4-rc.1+a"), v("0.2.4-rc.1+b"));
}

TEST(Semver, RefusesWhatIsNotAVersion) {
  // Among these, "0.2.4-" and "0.2.4+" leave an empty identifier, "-1.0.0" leaves no core before
  // its hyphen, and the last one overflows 64 bits.
  for (const char* text :
       {"", "0.2", "0.2.4.1", "v0.2.4", "01.2.3", "0.2.4-", "0.2.4-01", "0.2.4+", "0.2.4-a..b",
        "0.2.x", "-1.0.0", "0.2.4 ", "0.2.4-é", "99999999999999999999.0.0"}) {
    EXPECT_FALSE(Semver::parse(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace rimbawan::host::update
