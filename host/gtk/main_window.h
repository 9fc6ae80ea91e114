#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

#include "host/core/placement.h"

namespace rimbawan::host::gtk {

class HostBridge;
class Navigation;

// The window `utama` with its one web view. It opens visible and decorated at the remembered
// placement, kept on a monitor that exists now, and saves its placement when it closes.
class MainWindow {
 public:
  struct Parts {
    GtkApplication* application;
    WebKitWebContext* context;
    HostBridge& bridge;
    Navigation& navigation;
    bool development;
    bool automation;  // the view may be driven by a WebDriver session
    std::filesystem::path placementFile;
    std::string startUrl;
  };

  explicit MainWindow(const Parts& parts);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  // Restores, shows and focuses the window (a second start of the program asks for this).
  void present();
  void close() { gtk_window_close(window_); }
  void savePlacement() const;

 private:
  static gboolean onConfigure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
  void apply(const WindowPlacement& placement);

  std::filesystem::path placementFile_;
  bool positions_;  // only X11 lets a program read and set window positions
  GtkWindow* window_;
  WebKitWebView* view_;
  WindowPlacement normal_;  // the size and position outside maximised and full-screen states
  bool maximized_ = false;
  bool fullscreen_ = false;
};

}  // namespace rimbawan::host::gtk
