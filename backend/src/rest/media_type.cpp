/*
 * Turns an Accept header into the body form to send, and that form back into a Content-Type.
 * negotiateMediaType splits the header at commas and lets parseRange read each entry's type,
 * quality and `nulls` parameter; the entries are then ranked by quality, and the first one that
 * produce can map to a MediaType wins. Nothing is kept between calls.
 */
#include "rest/media_type.h"

#include <algorithm>
#include <vector>

namespace rimbawan::rest {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct Range {
  std::string type;
  double quality = 1;
  bool nullsStripped = false;
};

// `type/sub;q=0.5;nulls=stripped` → the type and the two parameters we act on.
Range parseRange(std::string_view text) {
  Range r;
  size_t semi = text.find(';');
  r.type = lower(trim(text.substr(0, semi)));
  // Without a `;` the loop is skipped. For the last parameter `next` is npos, and substr cuts the
  // oversized length at the end of the text.
  while (semi != std::string_view::npos) {
    size_t next = text.find(';', semi + 1);
    std::string_view param = trim(text.substr(semi + 1, next - semi - 1));
    // Moved on before the `continue` below, or a parameter without `=` would loop forever.
    semi = next;
    size_t eq = param.find('=');
    if (eq == std::string_view::npos) continue;
    std::string name = lower(trim(param.substr(0, eq)));
    std::string value = lower(trim(param.substr(eq + 1)));
    if (name == "q") {
      // Only the forms `0`, `1` and `0.ddd` are valid; anything else counts as 1.
      bool valid = !value.empty() && value.size() <= 5 &&
                   std::all_of(value.begin(), value.end(),
                               [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
      if (valid) r.quality = std::strtod(value.c_str(), nullptr);
    } else if (name == "nulls") {
      r.nullsStripped = value == "stripped";
    }
  }
  return r;
}

std::optional<MediaType> produce(const Range& r) {
  MediaType m;
  if (r.type == "*/*" || r.type == "application/*" || r.type == "application/json") return m;
  if (r.type == "application/vnd.pgrst.array+json") {
    // The parameter counts for the vendor JSON types; on `application/json` and the wildcards
    // above it is dropped.
    m.stripNulls = r.nullsStripped;
    return m;
  }
  if (r.type == "application/vnd.pgrst.object+json" || r.type == "application/vnd.pgrst.object") {
    m.single = true;
    m.stripNulls = r.nullsStripped;
    return m;
  }
  if (r.type == "text/csv") {
    m.form = MediaType::Form::Csv;
    return m;
  }
  return std::nullopt;
}

}  // namespace

std::string MediaType::contentType() const {
  if (form == Form::Csv) return "text/csv; charset=utf-8";
  // The array vendor type is named only when nulls are stripped, so a request for
  // `application/vnd.pgrst.array+json` without that parameter is answered as `application/json`.
  std::string type = single       ? "application/vnd.pgrst.object+json"
                     : stripNulls ? "application/vnd.pgrst.array+json"
                                  : "application/json";
  return type + (stripNulls ? "; nulls=stripped" : "") + "; charset=utf-8";
}

std::optional<MediaType> negotiateMediaType(std::string_view accept) {
  // A blank header accepts the default JSON array, while one holding nothing but commas leaves
  // `ranges` empty and ends in nullopt.
  if (trim(accept).empty()) return MediaType{};
  std::vector<Range> ranges;
  size_t start = 0;
  while (start <= accept.size()) {
    size_t comma = accept.find(',', start);
    std::string_view item = trim(accept.substr(start, comma - start));
    if (!item.empty()) ranges.push_back(parseRange(item));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Highest quality first; among equals, the order the client gave.
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const Range& a, const Range& b) { return a.quality > b.quality; });
  for (const Range& r : ranges) {
    if (r.quality <= 0) continue;
    if (auto m = produce(r)) return m;
  }
  return std::nullopt;
}

}  // namespace rimbawan::rest
