#pragma once

#include <webkit2/webkit2.h>

#include "host/core/download_names.h"

namespace rimbawan::host::gtk {

// Saves every download into the user's Downloads folder under a name that overwrites nothing,
// then shows the finished file in the file manager.
class Downloads {
 public:
  Downloads() = default;
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;

  void attach(WebKitWebContext* context);

 private:
  static void onStarted(WebKitWebContext*, WebKitDownload* download, gpointer self);
  static gboolean onDecideDestination(WebKitDownload* download, gchar* suggested, gpointer self);
  static void onFailed(WebKitDownload* download, GError*, gpointer self);
  static void onFinished(WebKitDownload* download, gpointer self);

  DownloadNames names_;
};

}  // namespace rimbawan::host::gtk
