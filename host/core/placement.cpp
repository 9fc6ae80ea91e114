/*
 * Turns the remembered window state into JSON and back, and fits it to the current monitors.
 * parsePlacement checks only the types and a broad numeric range; clampPlacement then enforces the
 * sizes and the position, so a parsed record should pass through it before use.
 */
#include "host/core/placement.h"

#include <algorithm>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <limits>

#include "host/core/product.h"

namespace rimbawan::host {
namespace json = boost::json;
namespace {

std::optional<int> intField(const json::object& o, std::string_view name) {
  auto* v = o.if_contains(name);
  if (!v || !v->is_int64()) return std::nullopt;
  auto n = v->get_int64();
  // Halving the range keeps a sum such as x + width within int: 1073741823 twice is 2147483646.
  // Fractions are refused earlier, as they parse as doubles.
  if (n < std::numeric_limits<int>::min() / 2 || n > std::numeric_limits<int>::max() / 2) {
    return std::nullopt;
  }
  return static_cast<int>(n);
}

bool boolField(const json::object& o, std::string_view name) {
  auto* v = o.if_contains(name);
  return v && v->is_bool() && v->get_bool();
}

// Shared area, or 0 when the two only touch. A 1280x820 window at 0,0 and a 1920x1080 monitor at
// 1000,0 share 280 * 820 = 229600.
long overlap(const Rect& a, const Rect& b) {
  long w = std::min<long>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  long h = std::min<long>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

WindowPlacement defaultPlacement() {
  return {product::kDefaultWidth, product::kDefaultHeight, std::nullopt, std::nullopt};
}

std::optional<WindowPlacement> parsePlacement(std::string_view text) {
  boost::system::error_code ec;
  json::value v = json::parse(text, ec);
  if (ec || !v.is_object()) return std::nullopt;
  const json::object& o = v.as_object();
  auto width = intField(o, "lebar");
  auto height = intField(o, "tinggi");
  if (!width || !height) return std::nullopt;
  WindowPlacement p{*width,
                    *height,
                    intField(o, "x"),
                    intField(o, "y"),
                    boolField(o, "maksimal"),
                    boolField(o, "layarPenuh")};
  // Half a position is unusable, so one missing coordinate drops both.
  if (!p.x || !p.y) p.x = p.y = std::nullopt;
  return p;
}

std::string serializePlacement(const WindowPlacement& p) {
  json::object o;
  o["lebar"] = p.width;
  o["tinggi"] = p.height;
  if (p.x && p.y) {
    o["x"] = *p.x;
    o["y"] = *p.y;
  }
  o["maksimal"] = p.maximized;
  o["layarPenuh"] = p.fullscreen;
  return json::serialize(o);
}

WindowPlacement clampPlacement(WindowPlacement p, const std::vector<Rect>& monitors) {
  p.width = std::max(p.width, product::kMinWidth);
  p.height = std::max(p.height, product::kMinHeight);
  if (monitors.empty()) return p;

  const Rect* home = nullptr;
  if (p.x && p.y) {
    Rect window{*p.x, *p.y, p.width, p.height};
    long best = 0;
    for (const Rect& m : monitors) {
      // Strictly greater, so the first monitor wins a tie and one without overlap is never chosen.
      if (long area = overlap(window, m); area > best) {
        best = area;
        home = &m;
      }
    }
    if (!home) p.x = p.y = std::nullopt;
  }
  // Without a position the window system places the window on the first monitor.
  const Rect& m = home ? *home : monitors.front();
  p.width = std::max(std::min(p.width, m.width), product::kMinWidth);
  p.height = std::max(std::min(p.height, m.height), product::kMinHeight);
  if (p.x && p.y) {
    // At x 1500, a 1280 wide window on a 1920 wide monitor at 0 moves to 640. The outer max wins
    // when the minimum size exceeds the monitor, keeping the left edge on it.
    p.x = std::max(m.x, std::min(*p.x, m.x + m.width - p.width));
    p.y = std::max(m.y, std::min(*p.y, m.y + m.height - p.height));
  }
  return p;
}

}  // namespace rimbawan::host
