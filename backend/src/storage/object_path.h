// Object names as the storage endpoint accepts them. Names never reach the file system (files
// are kept by object id), but they are refused here anyway when they could mean something else
// to a reader: parent or current folder segments, absolute or empty segments, control bytes and
// NUL, backslashes, over-long names.
#pragma once

#include <string>
#include <string_view>

namespace rimbawan::storage {

constexpr size_t kMaxNameBytes = 1024;
constexpr size_t kMaxSegmentBytes = 255;

bool validObjectName(std::string_view name);
bool validBucketName(std::string_view name);

// Percent-encodes what is not safe in a URL path, keeping "/".
std::string encodePath(std::string_view name);

}  // namespace rimbawan::storage
