/*
 * Loads each HTML document into its own hidden view and hands it to a print callback once loading
 * finishes. A job holds the view, its window and the operation, and the printer's list owns the
 * job. Loading, printing and release are all driven by the main loop, so print() reports success
 * before anything is printed. A job leaves the list when its operation finishes or when the
 * callback declines it.
 */
#include "host/gtk/document_printer.h"

#include "host/gtk/gobject_ptr.h"

namespace rimbawan::host::gtk {

struct DocumentPrinter::Job {
  DocumentPrinter* owner = nullptr;
  GtkWidget* window = nullptr;  // off-screen, owns the view
  WebKitWebView* view = nullptr;
  GObjectPtr<WebKitPrintOperation> operation;
  guint releaseSource = 0;
  bool started = false;

  // Callbacks are cut off before the window is destroyed, because destroying it also takes the
  // view and neither may call back with a dying job. The operation's own reference drops after
  // this body.
  ~Job() {
    if (releaseSource) g_source_remove(releaseSource);
    if (operation) g_signal_handlers_disconnect_by_data(operation.get(), this);
    if (view) g_signal_handlers_disconnect_by_data(view, this);
    if (window) gtk_widget_destroy(window);
  }
};

DocumentPrinter::DocumentPrinter(WebKitWebContext* context, GtkWindow* parent, std::string baseUri,
                                 RunOperation run)
    : context_(context), parent_(parent), baseUri_(std::move(baseUri)), run_(std::move(run)) {}

DocumentPrinter::~DocumentPrinter() = default;

Result<Done> DocumentPrinter::print(const std::string& html) {
  auto job = std::make_unique<Job>();
  job->owner = this;
  GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  // Documents carry text typed by users: nothing in them may run.
  webkit_settings_set_enable_javascript(settings.get(), FALSE);
  job->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                           "settings", settings.get(), nullptr));
  job->window = gtk_offscreen_window_new();
  gtk_container_add(GTK_CONTAINER(job->window), GTK_WIDGET(job->view));
  gtk_widget_show_all(job->window);
  g_signal_connect(job->view, "load-changed", G_CALLBACK(onLoadChanged), job.get());
  webkit_web_view_load_html(job->view, html.c_str(), baseUri_.c_str());
  jobs_.push_back(std::move(job));
  return Result<Done>::success({});
}

bool DocumentPrinter::runDialog(WebKitPrintOperation* operation, GtkWindow* parent) {
  return webkit_print_operation_run_dialog(operation, parent) ==
         WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
}

void DocumentPrinter::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* job = static_cast<Job*>(data);
  if (event != WEBKIT_LOAD_FINISHED || job->started) return;
  // Set before the callback runs: a dialog spins the main loop, and another finished load must not
  // start a second operation.
  job->started = true;
  job->operation.reset(webkit_print_operation_new(view));
  g_signal_connect(job->operation.get(), "finished", G_CALLBACK(onFinished), job);
  if (!job->owner->run_(job->operation.get(), job->owner->parent_)) job->owner->release(job);
}

void DocumentPrinter::onFinished(WebKitPrintOperation*, gpointer data) {
  static_cast<Job*>(data)->owner->release(static_cast<Job*>(data));
}

// A job is released from the main loop, never inside the signal its own objects are emitting.
void DocumentPrinter::release(Job* job) {
  // A job asked to go twice, by a declined run and a finished signal, still gets a single idle
  // source.
  if (!job->releaseSource) job->releaseSource = g_idle_add(onRelease, job);
}

gboolean DocumentPrinter::onRelease(gpointer data) {
  auto* job = static_cast<Job*>(data);
  // Cleared because this source is already running and ends through the return value; otherwise
  // ~Job would try to remove it too. The list is fetched before the job is freed, and afterwards
  // the pointer is only compared.
  job->releaseSource = 0;
  auto& jobs = job->owner->jobs_;
  jobs.remove_if([job](const std::unique_ptr<Job>& j) { return j.get() == job; });
  return G_SOURCE_REMOVE;
}

}  // namespace rimbawan::host::gtk
