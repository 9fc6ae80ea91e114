// multipart/form-data bodies as the storage client sends them: text fields and one file part
// (whose field name is empty).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimbawan::storage {

struct FormPart {
  std::string name;
  std::optional<std::string> filename;
  std::string contentType;  // empty when the part has none
  std::string data;
};

// The boundary of a multipart/form-data content type; nothing for any other type.
std::optional<std::string> multipartBoundary(std::string_view contentType);
// Nothing when the body is not well formed.
std::optional<std::vector<FormPart>> parseMultipart(std::string_view body,
                                                    std::string_view boundary);

}  // namespace rimbawan::storage
