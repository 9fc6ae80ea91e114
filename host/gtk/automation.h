#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>

namespace rimbawan::host::gtk {

// Lets a WebDriver client (WebKitWebDriver) drive the main window, for the end-to-end tests. Only a
// program started with `--automation` turns it on: an ordinary start never accepts a session.
class Automation {
 public:
  // True when `--automation` is among the arguments; the flag is removed so the application's own
  // option parsing never sees it.
  static bool requested(int& argc, char** argv);

  // Accepts sessions on `context`; each session's browsing context is the view `mainView` returns
  // (made with `is-controlled-by-automation`), never a second window.
  Automation(WebKitWebContext* context, std::function<WebKitWebView*()> mainView);
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  // A driven window cannot answer the system print dialog: each document is written as a PDF file
  // into `folder`, numbered in print order (dokumen-1.pdf, dokumen-2.pdf, ...) after those there.
  static std::function<bool(WebKitPrintOperation*, GtkWindow*)> printInto(
      std::filesystem::path folder);

 private:
  static void onStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* onCreateWebView(WebKitAutomationSession*, gpointer self);

  WebKitWebContext* context_;
  std::function<WebKitWebView*()> mainView_;
};

}  // namespace rimbawan::host::gtk
