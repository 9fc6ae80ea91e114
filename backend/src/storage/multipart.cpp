/*
 * Splits a multipart/form-data body into parts held in memory. multipartBoundary takes the
 * boundary from the content type, and parseMultipart then walks the body from delimiter to
 * delimiter, reading each part's headers and copying its data. Both use the same parameter lookup
 * for "; key=value" pairs. A malformed body yields nothing at all, even if earlier parts were
 * read.
 */
#include "storage/multipart.h"

#include <algorithm>
#include <cctype>

namespace rimbawan::storage {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The value of `key` among "; key=value" parameters, quotes removed.
std::optional<std::string> parameter(std::string_view header, std::string_view key) {
  size_t pos = 0;
  while ((pos = header.find(';', pos)) != std::string_view::npos) {
    // Stepping past the semicolon lets the next search find a later one. In form-data; name="a";
    // filename="b", a lookup of filename skips name on the first round and matches on the second.
    ++pos;
    size_t eq = header.find('=', pos);
    if (eq == std::string_view::npos) return std::nullopt;
    if (lower(trim(header.substr(pos, eq - pos))) != key) continue;
    std::string_view value = header.substr(eq + 1);
    value = trim(value);
    if (!value.empty() && value.front() == '"') {
      size_t close = value.find('"', 1);
      if (close == std::string_view::npos) return std::nullopt;
      // A quoted value may hold semicolons, and "" gives an empty string, which callers can tell
      // from a missing parameter.
      return std::string(value.substr(1, close - 1));
    }
    return std::string(trim(value.substr(0, value.find(';'))));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> multipartBoundary(std::string_view contentType) {
  if (lower(trim(contentType.substr(0, contentType.find(';')))) != "multipart/form-data") {
    return std::nullopt;
  }
  auto b = parameter(contentType, "boundary");
  if (!b || b->empty() || b->size() > 200) return std::nullopt;
  return b;
}

std::optional<std::vector<FormPart>> parseMultipart(std::string_view body,
                                                    std::string_view boundary) {
  std::string delimiter = "--" + std::string(boundary);
  std::vector<FormPart> parts;
  // Bytes before the first delimiter are skipped.
  size_t pos = body.find(delimiter);
  if (pos == std::string_view::npos) return std::nullopt;
  for (;;) {
    // Each round starts with pos on the first dash of a delimiter. As the delimiter was found
    // there, pos stays within the body after this step and substr cannot throw.
    pos += delimiter.size();
    if (body.substr(pos, 2) == "--") return parts;  // closing delimiter
    if (body.substr(pos, 2) != "\r\n") return std::nullopt;
    pos += 2;
    size_t headersEnd = body.find("\r\n\r\n", pos);
    if (headersEnd == std::string_view::npos) return std::nullopt;
    FormPart part;
    bool named = false;
    std::string_view headers = body.substr(pos, headersEnd - pos);
    size_t line = 0;
    while (line <= headers.size()) {
      size_t end = headers.find("\r\n", line);
      std::string_view h = headers.substr(line, end == std::string_view::npos ? end : end - line);
      size_t colon = h.find(':');
      if (colon != std::string_view::npos) {
        std::string name = lower(trim(h.substr(0, colon)));
        std::string_view value = trim(h.substr(colon + 1));
        if (name == "content-disposition") {
          if (auto n = parameter(value, "name")) {
            part.name = *n;
            // A flag is needed because an empty name is valid; testing part.name would refuse the
            // file part.
            named = true;
          }
          part.filename = parameter(value, "filename");
        } else if (name == "content-type") {
          part.contentType = std::string(value);
        }
      }
      if (end == std::string_view::npos) break;
      line = end + 2;
    }
    if (!named) return std::nullopt;
    size_t dataStart = headersEnd + 4;
    // The line break before a delimiter belongs to the delimiter, so "3600\r\n--b" gives the data
    // "3600". Searching for both together also leaves dashes in the middle of a line alone.
    size_t next = body.find("\r\n" + delimiter, dataStart);
    if (next == std::string_view::npos) return std::nullopt;
    part.data = std::string(body.substr(dataStart, next - dataStart));
    parts.push_back(std::move(part));
    // Skips only the line break, leaving pos on the dashes as the top of the loop expects.
    pos = next + 2;
  }
}

}  // namespace rimbawan::storage
