/*
 * Builds the one window and its web view, and carries the window's placement from one run to the
 * next. The saved placement is read, fitted to the present monitors and applied before the window
 * is shown. While it is open, event handlers track the ordinary size and position separately from
 * the maximised and full-screen flags. Closing the window merges the two and writes them to the
 * placement file.
 */
#include "host/gtk/main_window.h"

#include <vector>

#include "host/core/product.h"
#include "host/gtk/gobject_ptr.h"
#include "host/gtk/host_bridge.h"
#include "host/gtk/navigation.h"
#include "host/gtk/permissions.h"

// Last: Xlib defines macros (Bool, Status) that clash with C++ headers.
#include <gdk/gdkx.h>

namespace rimbawan::host::gtk {
namespace {

std::vector<Rect> monitorWorkAreas() {
  std::vector<Rect> areas;
  GdkDisplay* display = gdk_display_get_default();
  for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i) {
    GdkRectangle r;
    gdk_monitor_get_workarea(gdk_display_get_monitor(display, i), &r);
    areas.push_back({r.x, r.y, r.width, r.height});
  }
  // The primary monitor is where an unplaced window appears.
  if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) {
    GdkRectangle r;
    gdk_monitor_get_workarea(primary, &r);
    // The primary area goes in front and also stays at its own place in the list: with monitors A
    // and B, and B primary, the result is B, A, B.
    areas.insert(areas.begin(), {r.x, r.y, r.width, r.height});
  }
  return areas;
}

std::optional<WindowPlacement> loadPlacement(const std::filesystem::path& file) {
  gchar* text = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(file.c_str(), &text, &length, nullptr)) return std::nullopt;
  // Takes over the buffer, so it is freed once parsing is done.
  GCharPtr owned(text);
  return parsePlacement(std::string_view(text, length));
}

}  // namespace

MainWindow::MainWindow(const Parts& parts)
    : placementFile_(parts.placementFile),
      positions_(GDK_IS_X11_DISPLAY(gdk_display_get_default())),
      window_(GTK_WINDOW(gtk_application_window_new(parts.application))),
      normal_(defaultPlacement()) {
  gtk_widget_set_name(GTK_WIDGET(window_), product::kMainWindowLabel);
  gtk_window_set_title(window_, product::kName);
  gtk_window_set_decorated(window_, TRUE);
  gtk_window_set_resizable(window_, TRUE);
  GdkGeometry hints{};
  hints.min_width = product::kMinWidth;
  hints.min_height = product::kMinHeight;
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);

  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  // The content manager, context and automation flag can only be set while a view is being
  // constructed, hence one g_object_new call. The view then holds its own reference to the
  // manager.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", parts.context,
                                       "user-content-manager", content.get(),
                                       "is-controlled-by-automation", parts.automation, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, parts.development);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, parts.development);
  // The bridge and the navigation rules go in before the first load below, so the start page
  // already gets the scripts and its address passes the policy.
  parts.bridge.attach(content.get(), view_);
  parts.navigation.attach(view_);
  handlePermissionRequests(view_, parts.development);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);

  // A missing or unreadable file falls back to the default, and that is clamped too. This has to
  // come before the window is shown, since a default size has no effect on a window already on
  // screen.
  apply(clampPlacement(loadPlacement(placementFile_).value_or(defaultPlacement()),
                       monitorWorkAreas()));
  webkit_web_view_load_uri(view_, parts.startUrl.c_str());
  gtk_widget_show_all(GTK_WIDGET(window_));
}

void MainWindow::apply(const WindowPlacement& p) {
  // Seeds the ordinary placement, so a window that opens maximised and closes that way still has a
  // sensible size to save.
  normal_ = p;
  gtk_window_set_default_size(window_, p.width, p.height);
  if (positions_ && p.x && p.y) gtk_window_move(window_, *p.x, *p.y);
  if (p.maximized) gtk_window_maximize(window_);
  if (p.fullscreen) gtk_window_fullscreen(window_);
}

void MainWindow::present() {
  gtk_window_deiconify(window_);
  gtk_widget_show(GTK_WIDGET(window_));
  gtk_window_present(window_);
}

gboolean MainWindow::onConfigure(GtkWidget*, GdkEventConfigure*, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  // In these states the size is that of the monitor, and recording it would lose the size to
  // return to.
  if (self->maximized_ || self->fullscreen_) return FALSE;
  gtk_window_get_size(self->window_, &self->normal_.width, &self->normal_.height);
  if (self->positions_) {
    int x = 0, y = 0;
    gtk_window_get_position(self->window_, &x, &y);
    self->normal_.x = x;
    self->normal_.y = y;
  }
  return FALSE;
}

gboolean MainWindow::onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  // The event carries the complete new state, not just what changed, so both flags can be
  // refreshed each time.
  self->maximized_ = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
  self->fullscreen_ = event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN;
  return FALSE;
}

gboolean MainWindow::onDelete(GtkWidget*, GdkEvent*, gpointer data) {
  // Saved while the window still exists to be measured; returning FALSE then lets GTK destroy it.
  static_cast<MainWindow*>(data)->savePlacement();
  return FALSE;
}

void MainWindow::savePlacement() const {
  // Closed while maximised after being 1000x700, the file gets 1000x700 plus the maximised flag,
  // and the next start restores both. Without X11 the coordinates stay as apply() received them.
  WindowPlacement p = normal_;
  if (!maximized_ && !fullscreen_) {
    gtk_window_get_size(window_, &p.width, &p.height);
    if (positions_) {
      int x = 0, y = 0;
      gtk_window_get_position(window_, &x, &y);
      p.x = x;
      p.y = y;
    }
  }
  p.maximized = maximized_;
  p.fullscreen = fullscreen_;
  std::string text = serializePlacement(p);
  // GLib writes a temporary file and renames it over the old one, so an interrupted write does not
  // leave half a placement.
  g_file_set_contents(placementFile_.c_str(), text.c_str(), static_cast<gssize>(text.size()),
                      nullptr);
}

}  // namespace rimbawan::host::gtk
