/*
 * Checks the name rules at their edges and the percent-encoding of spaces, reserved characters and
 * UTF-8 bytes.
 */
#include "storage/object_path.h"

#include <gtest/gtest.h>

namespace rimbawan::storage {
namespace {

TEST(ObjectPath, AcceptsOrdinaryNames) {
  for (const char* ok : {"a.jpg", "9f1c/0a7e.jpg", "p/kode/x y (1).jpg", "a/..b/c..", "ä/ö.jpg"}) {
    EXPECT_TRUE(validObjectName(ok)) << ok;
  }
}

TEST(ObjectPath, RefusesNamesThatMeanSomethingElse) {
  // One byte over kMaxSegmentBytes.
  std::string longSegment(256, 'a');
  std::string longName;
  while (longName.size() <= kMaxNameBytes) longName += "abc/";
  // The loop stops at 1028 bytes; the final x avoids an empty last segment, so only the total
  // length can refuse the name.
  longName += "x";
  // The explicit length 3 keeps the bytes after the NUL.
  for (const std::string& bad :
       {std::string(""), std::string("/abs.jpg"), std::string("a/../b.jpg"), std::string(".."),
        std::string("a/./b"), std::string("a//b"), std::string("a/"), std::string("a\\b"),
        std::string("a\0b", 3), std::string("a\nb"), longSegment, longName}) {
    EXPECT_FALSE(validObjectName(bad)) << bad;
  }
  EXPECT_TRUE(validBucketName("lampiran"));
  EXPECT_FALSE(validBucketName(".."));
  EXPECT_FALSE(validBucketName("a/b"));
}

TEST(ObjectPath, EncodesForUrls) { EXPECT_EQ(encodePath("a b/ç?.jpg"), "a%20b/%C3%A7%3F.jpg"); }

}  // namespace
}  // namespace rimbawan::storage
