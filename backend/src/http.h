// HTTP request/response types shared by every module, and small helpers to build answers.
#pragma once

#include <boost/beast/http.hpp>
#include <boost/json.hpp>
#include <functional>
#include <string>
#include <string_view>

#include "url_decode.h"

namespace rimbawan {

namespace http = boost::beast::http;

using Response = http::response<http::string_body>;

struct Request {
  http::request<http::string_body> msg;
  std::string path;    // percent-decoded path without the query
  std::string query;   // raw query string, still encoded
  std::string remote;  // peer address, for rate limits

  std::string header(std::string_view name) const {
    auto it = msg.find(name);
    return it == msg.end() ? std::string() : std::string(it->value());
  }
  http::verb method() const { return msg.method(); }
};

Response textResponse(http::status status, std::string body, std::string_view contentType);
Response jsonResponse(http::status status, const boost::json::value& body);

// A module answers every request under its prefix.
using Handler = std::function<Response(const Request&)>;

}  // namespace rimbawan
