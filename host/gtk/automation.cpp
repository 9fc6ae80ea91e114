/*
 * Lets a WebDriver session control the existing main view and turns print operations into PDF
 * files. The flag is taken out of the argument list first; an object constructed afterwards allows
 * automation on the context. Each session that starts is given its application info and a handler
 * that answers its request for a view with the main one. The print callback stands apart and needs
 * no instance.
 */
#include "host/gtk/automation.h"

#include <glib/gstdio.h>

#include <algorithm>
#include <string_view>

#include "host/core/product.h"
#include "host/gtk/gobject_ptr.h"

namespace rimbawan::host::gtk {

bool Automation::requested(int& argc, char** argv) {
  char** end = argv + argc;
  // The search starts past argv[0], the program name, and moves the kept arguments forward in
  // order. For {app, --automation, --x}, argc drops from 3 to 2 and argv[2] becomes null, so the
  // list stays null-terminated.
  char** kept = std::remove_if(argv + 1, end,
                               [](const char* a) { return std::string_view(a) == "--automation"; });
  bool found = kept != end;
  argc = static_cast<int>(kept - argv);
  argv[argc] = nullptr;
  return found;
}

Automation::Automation(WebKitWebContext* context, std::function<WebKitWebView*()> mainView)
    : context_(context), mainView_(std::move(mainView)) {
  webkit_web_context_set_automation_allowed(context_, TRUE);
  g_signal_connect(context_, "automation-started", G_CALLBACK(onStarted), this);
}

// The context is not owned here and may live on, so its handler is removed before a later session
// start could call into a destroyed object.
Automation::~Automation() { g_signal_handlers_disconnect_by_data(context_, this); }

void Automation::onStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  // The driver matches its capabilities against the name and version given here.
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, product::kName);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), self);
}

WebKitWebView* Automation::onCreateWebView(WebKitAutomationSession*, gpointer self) {
  WebKitWebView* view = static_cast<Automation*>(self)->mainView_();
  // The window keeps owning its view; the session only borrows it.
  if (!view || !webkit_web_view_is_controlled_by_automation(view)) return nullptr;
  return view;
}

std::function<bool(WebKitPrintOperation*, GtkWindow*)> Automation::printInto(
    std::filesystem::path folder) {
  return [folder = std::move(folder)](WebKitPrintOperation* operation, GtkWindow*) {
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return false;
    // Numbered on from what earlier starts printed, so no document replaces another.
    std::filesystem::path file;
    // The empty path forces the first pass; after that the loop repeats while the name is taken.
    // With dokumen-1.pdf and dokumen-2.pdf present it stops at dokumen-3.pdf.
    for (int n = 1; file.empty() || std::filesystem::exists(file); ++n) {
      file = folder / ("dokumen-" + std::to_string(n) + ".pdf");
    }
    GCharPtr uri(g_filename_to_uri(file.c_str(), nullptr, nullptr));
    GObjectPtr<GtkPrintSettings> settings(gtk_print_settings_new());
    gtk_print_settings_set_printer(settings.get(), "Print to File");
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
    gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    webkit_print_operation_set_print_settings(operation, settings.get());
    webkit_print_operation_print(operation);
    return true;
  };
}

}  // namespace rimbawan::host::gtk
