#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimbawan::host {

struct Rect {
  int x, y, width, height;
};

// What is remembered of the main window between runs. The window is always created visible and
// decorated, so those two are not part of the record.
struct WindowPlacement {
  int width;
  int height;
  std::optional<int> x;  // absent: the window system chooses the position
  std::optional<int> y;
  bool maximized = false;
  bool fullscreen = false;

  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

WindowPlacement defaultPlacement();

// The record as saved in the data folder; anything unreadable means no record.
std::optional<WindowPlacement> parsePlacement(std::string_view json);
std::string serializePlacement(const WindowPlacement& placement);

// Keeps a saved placement usable on the monitors of this run: at least the minimum size, no
// larger than the monitor it lands on, and inside that monitor. A position on a monitor that is
// gone is dropped so the window system places the window. `monitors` are work areas.
WindowPlacement clampPlacement(WindowPlacement placement, const std::vector<Rect>& monitors);

}  // namespace rimbawan::host
