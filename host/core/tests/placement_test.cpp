/*
 * These tests pin two halves of window placement: the text record that a placement is saved as and
 * read back from, and the clamping that fits a saved placement to the monitors present. Both work
 * on plain values, so no window or display is needed.
 */
#include "host/core/placement.h"

#include <gtest/gtest.h>

namespace rimbawan::host {
namespace {

TEST(Placement, RecordRoundTripsAndGarbageMeansNone) {
  WindowPlacement p{1000, 700, 40, 30, true, false};
  EXPECT_EQ(parsePlacement(serializePlacement(p)), p);
  WindowPlacement unplaced{1000, 700, std::nullopt, std::nullopt, false, true};
  EXPECT_EQ(parsePlacement(serializePlacement(unplaced)), unplaced);
  // Wrong types, a missing height and a number too large for a double must each refuse the whole
  // record.
  for (const char* bad : {"", "{", "[]", R"({"lebar":"1000","tinggi":700})", R"({"lebar":1000})",
                          R"({"lebar":1e400,"tinggi":700})"}) {
    EXPECT_EQ(parsePlacement(bad), std::nullopt) << bad;
  }
  // A half position is no position.
  EXPECT_EQ(parsePlacement(R"({"lebar":1000,"tinggi":700,"x":5})")->x, std::nullopt);
}

TEST(Placement, ClampedToAMonitorThatExistsNow) {
  const std::vector<Rect> twoMonitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlacement saved;
    std::vector<Rect> monitors;
    WindowPlacement expected;
  };
  using std::nullopt;
  // Position follows size: on the second monitor, which ends at x 3200, a width of 1000 moves x
  // from 2900 to 2200. The minimum of 900 by 600 wins even over an 800 by 480 monitor.
  const Case cases[] = {
      {"fits", {1280, 820, 100, 50}, twoMonitors, {1280, 820, 100, 50}},
      {"below minimum", {300, 200, 10, 10}, twoMonitors, {900, 600, 10, 10}},
      {"on second monitor, partly off its right edge",
       {1000, 800, 2900, 100},
       twoMonitors,
       {1000, 800, 2200, 100}},
      {"larger than its monitor", {3000, 2000, 1930, 0}, twoMonitors, {1280, 1024, 1920, 0}},
      {"monitor gone", {1280, 820, 5000, 3000}, twoMonitors, {1280, 820, nullopt, nullopt}},
      {"negative, above the top", {1280, 820, 10, -500}, twoMonitors, {1280, 820, 10, 0}},
      {"no position, tiny monitor",
       {1280, 820, nullopt, nullopt},
       {{0, 0, 800, 480}},
       {900, 600, nullopt, nullopt}},
      {"no monitor known", {500, 820, 7, 7}, {}, {900, 820, 7, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clampPlacement(c.saved, c.monitors), c.expected) << c.what;
  }
}

// Clamping may change size and position but must carry both flags through.
TEST(Placement, MaximisedAndFullScreenAreKept) {
  WindowPlacement p{1280, 820, 0, 0, true, true};
  auto clamped = clampPlacement(p, {{0, 0, 1920, 1080}});
  EXPECT_TRUE(clamped.maximized);
  EXPECT_TRUE(clamped.fullscreen);
}

}  // namespace
}  // namespace rimbawan::host
