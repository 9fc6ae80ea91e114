/*
 * Checks filters from text to result: one test parses valid filters and matches them against a
 * fixed row, the other feeds parse text it must refuse.
 */
#include "realtime/change_filter.h"

#include <gtest/gtest.h>

namespace rimbawan::realtime {
namespace {

TEST(ChangeFilter, MatchesRowsByOperator) {
  // "catatan" is present but null, while "hilang" in the cases below is not a column at all; both
  // must satisfy is.null.
  RowText row{{"perusahaan_id", "a1"}, {"jumlah", "15"}, {"aktif", "t"}, {"catatan", std::nullopt}};
  struct Case {
    const char* filter;
    bool matches;
  };
  for (auto [filter, matches] : std::initializer_list<Case>{
           {"perusahaan_id=eq.a1", true},
           {"perusahaan_id=eq.a2", false},
           {"perusahaan_id=neq.a2", true},
           {"jumlah=gt.9", true},  // numbers compare as numbers, not as text
           {"jumlah=lt.9", false},
           {"jumlah=gte.15", true},
           {"jumlah=lte.14", false},
           {"jumlah=in.(1,15,20)", true},
           {"perusahaan_id=in.(\"a2\",\"a3\")", false},
           {"aktif=is.true", true},
           {"catatan=is.null", true},
           {"catatan=eq.x", false},  // null never equals anything
           {"catatan=neq.x", false},
           {"hilang=is.null", true},
       }) {
    auto f = ChangeFilter::parse(filter);
    // Stops the test here on a refused filter, since the next line dereferences it.
    ASSERT_TRUE(f) << filter;
    EXPECT_EQ(f->matches(row), matches) << filter;
  }
}

TEST(ChangeFilter, RefusesWhatItCannotMatch) {
  // In order: no equals sign twice, an empty column, an unknown operator, no dot, a list without
  // parentheses, and an unsupported is value.
  for (const char* bad :
       {"", "perusahaan_id", "=eq.1", "id=like.a%", "id=eq", "id=in.1,2", "id=is.maybe"}) {
    EXPECT_FALSE(ChangeFilter::parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace rimbawan::realtime
