#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "host/core/result.h"

namespace rimbawan::host::gtk {

// Prints a document page in a web view of its own, off screen and without scripts, so the print
// holds exactly that page (WebKitGTK prints the whole main view for a frame's print() when the
// application runs the operation) and the view lives until the print job has finished.
class DocumentPrinter {
 public:
  // Starts the operation for a loaded document; false when nothing will be printed (the user
  // cancelled), so the document is released at once.
  using RunOperation = std::function<bool(WebKitPrintOperation*, GtkWindow* parent)>;

  DocumentPrinter(WebKitWebContext* context, GtkWindow* parent, std::string baseUri,
                  RunOperation run);
  ~DocumentPrinter();
  DocumentPrinter(const DocumentPrinter&) = delete;
  DocumentPrinter& operator=(const DocumentPrinter&) = delete;

  Result<Done> print(const std::string& html);

  // The system print dialog, modal over `parent`.
  static bool runDialog(WebKitPrintOperation* operation, GtkWindow* parent);

 private:
  struct Job;
  static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer job);
  static void onFinished(WebKitPrintOperation*, gpointer job);
  static gboolean onRelease(gpointer job);
  void release(Job* job);

  WebKitWebContext* context_;
  GtkWindow* parent_;
  std::string baseUri_;
  RunOperation run_;
  std::list<std::unique_ptr<Job>> jobs_;
};

}  // namespace rimbawan::host::gtk
