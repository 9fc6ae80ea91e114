#include "rest/prefer.h"

#include <gtest/gtest.h>

namespace rimbawan::rest {
namespace {

using Items = std::vector<std::string>;

TEST(Prefer, WhatTheClientJoinsIntoOneHeader) {
  Prefer p = parsePrefer(
      "resolution=merge-duplicates, count=exact, return=representation, missing=default");
  EXPECT_EQ(p.resolution, Resolution::MergeDuplicates);
  EXPECT_TRUE(p.count);
  EXPECT_EQ(p.ret, "representation");
  EXPECT_TRUE(p.missingDefault);
  EXPECT_EQ(p.applied, (Items{"resolution=merge-duplicates", "count=exact", "return=representation",
                              "missing=default"}));
  EXPECT_TRUE(p.invalid.empty());
}

TEST(Prefer, UnknownAndMalformedAreSetApart) {
  Prefer p = parsePrefer("return=everything, entah, count=exact,, tx=rollback, max-affected=x");
  EXPECT_EQ(p.invalid, (Items{"return=everything", "entah", "max-affected=x"}));
  EXPECT_TRUE(p.rollback);
  EXPECT_FALSE(p.strict);
}

TEST(Prefer, MaxAffectedNeedsStrictHandling) {
  EXPECT_FALSE(parsePrefer("max-affected=2").maxAffected);
  Prefer p = parsePrefer("max-affected=2, handling=strict");
  EXPECT_TRUE(p.strict);
  EXPECT_EQ(p.maxAffected, 2);
  EXPECT_EQ(p.applied, (Items{"handling=strict", "max-affected=2"}));
  EXPECT_FALSE(parsePrefer("handling=lenient, max-affected=2").maxAffected);
}

}  // namespace
}  // namespace rimbawan::rest
