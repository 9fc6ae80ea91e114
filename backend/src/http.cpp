#include "http.h"

namespace rimbawan {

Response textResponse(http::status status, std::string body, std::string_view contentType) {
  Response r{status, 11};
  r.set(http::field::content_type, contentType);
  r.body() = std::move(body);
  r.prepare_payload();
  return r;
}

Response jsonResponse(http::status status, const boost::json::value& body) {
  return textResponse(status, boost::json::serialize(body), "application/json; charset=utf-8");
}

bool percentDecode(std::string_view in, std::string& out, bool plusIsSpace) {
  out.clear();
  out.reserve(in.size());
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '%') {
      if (i + 2 >= in.size()) return false;
      int hi = hex(in[i + 1]);
      int lo = hex(in[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return true;
}

}  // namespace rimbawan
