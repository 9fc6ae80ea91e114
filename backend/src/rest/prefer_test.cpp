/*
 * Tests parsePrefer on joined headers, checking both the values it sets and how it sorts the items
 * into `applied` and `invalid`.
 */
#include "rest/prefer.h"

#include <gtest/gtest.h>

namespace rimbawan::rest {
namespace {

using Items = std::vector<std::string>;

// Fixes the known zones at two, so the results don't depend on a database.
Prefer parse(std::string_view header) { return parsePrefer(header, {"Asia/Jakarta", "UTC"}); }

TEST(Prefer, WhatTheClientJoinsIntoOneHeader) {
  Prefer p =
      parse("resolution=merge-duplicates, count=exact, return=representation, missing=default");
  EXPECT_EQ(p.resolution, Resolution::MergeDuplicates);
  EXPECT_TRUE(p.count);
  EXPECT_EQ(p.ret, "representation");
  EXPECT_TRUE(p.missingDefault);
  // `applied` keeps these items in header order and as they were written.
  EXPECT_EQ(p.applied, (Items{"resolution=merge-duplicates", "count=exact", "return=representation",
                              "missing=default"}));
  EXPECT_TRUE(p.invalid.empty());
}

TEST(Prefer, UnknownAndMalformedAreSetApart) {
  Prefer p = parse("return=everything, entah, count=exact,, tx=rollback, max-affected=x");
  // The empty item between the two commas is skipped, and `tx=rollback` is in neither list
  // although it sets its flag.
  EXPECT_EQ(p.invalid, (Items{"return=everything", "entah", "max-affected=x"}));
  EXPECT_TRUE(p.rollback);
  EXPECT_FALSE(p.strict);
}

TEST(Prefer, MaxAffectedNeedsStrictHandling) {
  // Strictness is off by default, so even a valid limit is discarded.
  EXPECT_FALSE(parse("max-affected=2").maxAffected);
  Prefer p = parse("max-affected=2, handling=strict");
  EXPECT_TRUE(p.strict);
  EXPECT_EQ(p.maxAffected, 2);
  // The limit came first in the header but is listed last, because it is added after the loop,
  // once strictness is known.
  EXPECT_EQ(p.applied, (Items{"handling=strict", "max-affected=2"}));
  EXPECT_FALSE(parse("handling=lenient, max-affected=2").maxAffected);
}

TEST(Prefer, TimezoneOnlyOfAKnownName) {
  struct Case {
    std::string header;
    std::optional<std::string> timezone;
    Items applied, invalid;
  };
  for (const auto& c : std::vector<Case>{
           {"timezone=Asia/Jakarta", "Asia/Jakarta", {"timezone=Asia/Jakarta"}, {}},
           {"handling=strict, timezone=UTC", "UTC", {"handling=strict", "timezone=UTC"}, {}},
           {"timezone=Mars/Olympus", std::nullopt, {}, {"timezone=Mars/Olympus"}},
           // Names are matched as the database lists them.
           {"timezone=asia/jakarta", std::nullopt, {}, {"timezone=asia/jakarta"}},
           {"timezone=", std::nullopt, {}, {"timezone="}},
       }) {
    Prefer p = parse(c.header);
    EXPECT_EQ(p.timezone, c.timezone) << c.header;
    EXPECT_EQ(p.applied, c.applied) << c.header;
    EXPECT_EQ(p.invalid, c.invalid) << c.header;
  }
}

}  // namespace
}  // namespace rimbawan::rest
