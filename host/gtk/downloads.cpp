/*
 * Follows each download from its start to its end, keeping its state on the WebKitDownload object
 * itself, so several can run at once. Choosing the destination reserves a name and stores the path
 * there; a failure only leaves a mark. WebKit emits "finished" after "failed" as well, so the
 * finished handler is the one place that ends a reservation. This object must outlive the
 * context's signals.
 */
#include "host/gtk/downloads.h"

#include <system_error>

#include "host/gtk/gobject_ptr.h"
#include "host/gtk/system_handler.h"

namespace rimbawan::host::gtk {
namespace {

// Set on a download whose destination this host reserved; cleared when the reservation ends.
constexpr const char* kReservedKey = "rimbawan-tujuan";
constexpr const char* kFailedKey = "rimbawan-gagal";

std::filesystem::path* reserved(WebKitDownload* download) {
  return static_cast<std::filesystem::path*>(g_object_get_data(G_OBJECT(download), kReservedKey));
}

}  // namespace

void Downloads::attach(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(onStarted), this);
}

void Downloads::onStarted(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), self);
  g_signal_connect(download, "failed", G_CALLBACK(onFailed), self);
  g_signal_connect(download, "finished", G_CALLBACK(onFinished), self);
}

gboolean Downloads::onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* self = static_cast<Downloads*>(data);
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (!folder) return FALSE;  // WebKit's own proposal stands
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  auto destination = self->names_.reserve(suggested ? suggested : "", folder);
  if (!destination.ok()) {
    // No path is stored in this case, so the finished handler that follows the cancellation has
    // nothing to release.
    webkit_download_cancel(download);
    return TRUE;
  }
  GCharPtr uri(g_filename_to_uri(destination.value().c_str(), nullptr, nullptr));
  // The download owns this copy of the path: the deleter runs when the key is cleared or the
  // download itself is destroyed.
  g_object_set_data_full(G_OBJECT(download), kReservedKey,
                         new std::filesystem::path(destination.value()),
                         [](gpointer p) { delete static_cast<std::filesystem::path*>(p); });
  // If a file turns up under the reserved name in the meantime, the download fails instead of
  // replacing it.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void Downloads::onFailed(WebKitDownload* download, GError*, gpointer) {
  g_object_set_data(G_OBJECT(download), kFailedKey, GINT_TO_POINTER(1));
}

void Downloads::onFinished(WebKitDownload* download, gpointer data) {
  auto* self = static_cast<Downloads*>(data);
  std::filesystem::path* destination = reserved(download);
  if (!destination) return;
  bool failed = g_object_get_data(G_OBJECT(download), kFailedKey) != nullptr;
  if (!failed) showInFileManager(*destination);
  // The pointer refers to the path stored on the download, so it is used for the release first;
  // clearing the key on the next line deletes it.
  self->names_.release(*destination);
  g_object_set_data(G_OBJECT(download), kReservedKey, nullptr);
}

}  // namespace rimbawan::host::gtk
