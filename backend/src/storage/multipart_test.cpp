/*
 * Feeds hand-written bodies to the multipart parser: one complete upload form with a text field
 * and a binary file, then inputs that must each yield nothing.
 */
#include "storage/multipart.h"

#include <gtest/gtest.h>

namespace rimbawan::storage {
namespace {

TEST(Multipart, ReadsTheClientsUploadForm) {
  // The four dashes belong to the boundary itself, so delimiters in the body start with six.
  auto boundary = multipartBoundary("multipart/form-data; boundary=----b1");
  ASSERT_EQ(boundary, "----b1");
  std::string body =
      "------b1\r\nContent-Disposition: form-data; name=\"cacheControl\"\r\n\r\n3600\r\n"
      "------b1\r\nContent-Disposition: form-data; name=\"\"; filename=\"blob\"\r\n"
      "Content-Type: image/jpeg\r\n\r\n\xff\xd8\r\n--x\r\n"
      "------b1--\r\n";
  auto parts = parseMultipart(body, *boundary);
  // Stops the test here on failure, since the lines below dereference parts.
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "cacheControl");
  EXPECT_EQ((*parts)[0].data, "3600");
  EXPECT_EQ((*parts)[1].name, "");
  EXPECT_EQ((*parts)[1].filename, "blob");
  EXPECT_EQ((*parts)[1].contentType, "image/jpeg");
  EXPECT_EQ((*parts)[1].data, "\xff\xd8\r\n--x");  // bytes that only look like a boundary stay
}

TEST(Multipart, RefusesWhatIsNotAForm) {
  EXPECT_FALSE(multipartBoundary("image/jpeg"));
  EXPECT_FALSE(multipartBoundary("multipart/form-data"));
  // The part is complete but has no name parameter, unlike the empty name accepted above.
  EXPECT_FALSE(parseMultipart("--b\r\nContent-Disposition: form-data\r\n\r\nx\r\n--b--", "b"));
  // The data runs to the end of the body with no delimiter after it.
  EXPECT_FALSE(parseMultipart("--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx", "b"));
  EXPECT_FALSE(parseMultipart("no boundary here", "b"));
}

}  // namespace
}  // namespace rimbawan::storage
