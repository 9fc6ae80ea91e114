/*
 * Runs the desktop host around one GtkApplication. run() enters the main loop, the first
 * activation calls startUp(), and that builds the commands, store, web context and window in
 * dependency order. Work from other threads returns to the main loop through postToMain(), which
 * the command table, the store lane and update events share. Removing the main window drops the
 * objects tied to it, and run() then stops the update service before returning the exit code.
 */
#include "host/gtk/app.h"

#include <glib-unix.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "host/core/print_command.h"
#include "host/core/product.h"
#include "host/core/store_commands.h"
#include "host/core/web_address.h"
#include "host/gtk/asset_scheme.h"
#include "host/gtk/automation.h"
#include "host/gtk/document_printer.h"
#include "host/gtk/downloads.h"
#include "host/gtk/host_bridge.h"
#include "host/gtk/main_window.h"
#include "host/gtk/navigation.h"

namespace rimbawan::host::gtk {
namespace {

// May be called from any thread, as GLib allows adding idle sources from all of them. The task is
// moved to the heap and owned by the source, whose destroy function deletes it even if the source
// goes away without running.
void postToMain(CommandTable::Task task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) {
        (*static_cast<CommandTable::Task*>(data))();
        // Runs the task once; returning G_SOURCE_CONTINUE would call it again on each turn of the
        // loop.
        return G_SOURCE_REMOVE;
      },
      new CommandTable::Task(std::move(task)),
      [](gpointer data) { delete static_cast<CommandTable::Task*>(data); });
}

// Creating the folder leaves the mode of an existing one alone, so the chmod is what narrows a
// folder that was already there. errno is read right after the failing call.
Result<std::filesystem::path> prepareFolder(const std::filesystem::path& folder) {
  // Company books in the clear: readable by this user only.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0 || g_chmod(folder.c_str(), 0700) != 0) {
    return Result<std::filesystem::path>::failure(folder.string() + ": " + g_strerror(errno));
  }
  return Result<std::filesystem::path>::success(folder);
}

// Website data (local storage holds the session and the device's settings) lives in the data
// folder, so it survives restarts and updates.
GObjectPtr<WebKitWebContext> persistentWebContext(const std::filesystem::path& dataFolder) {
  std::filesystem::path webData = dataFolder / "webkit";
  std::filesystem::path webCache =
      std::filesystem::path(g_get_user_cache_dir()) / product::kDataFolderName / "webkit";
  GObjectPtr<WebKitWebsiteDataManager> manager(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", webData.c_str(),
                   "base-cache-directory", webCache.c_str(), nullptr)));
  GObjectPtr<WebKitWebContext> context(
      webkit_web_context_new_with_website_data_manager(manager.get()));
  // The web-process sandbox cannot start as root (CI runs as root); everyone else keeps it.
  webkit_web_context_set_sandbox_enabled(context.get(), geteuid() != 0);
  // WebKit keeps cookies in memory unless given a file, so without this call they would be lost
  // when the program ends.
  webkit_cookie_manager_set_persistent_storage(
      webkit_website_data_manager_get_cookie_manager(manager.get()),
      (webData / "cookies.sqlite").c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  return context;
}

}  // namespace

App::App(AppOptions options)
    : options_(std::move(options)),
      application_(
          gtk_application_new(options_.applicationId.c_str(), G_APPLICATION_DEFAULT_FLAGS)) {
  // The handlers receive this object as a raw pointer, so it must stay at one address; the deleted
  // copy operations in the class keep to that.
  g_signal_connect(application_.get(), "activate", G_CALLBACK(onActivate), this);
  g_signal_connect(application_.get(), "window-removed", G_CALLBACK(onWindowRemoved), this);
}

App::~App() = default;

int App::run(int argc, char** argv) {
  // Stored before the loop starts, because addUpdateService() passes them to the installer during
  // activation.
  arguments_.assign(argv, argv + argc);
  guint interrupt = g_unix_signal_add(SIGINT, onStopSignal, this);
  guint terminate = g_unix_signal_add(SIGTERM, onStopSignal, this);
  // Blocks until the application ends. In a second instance the activation is sent to the first,
  // so startUp() does not run here and updates_ stays null below.
  int status = g_application_run(G_APPLICATION(application_.get()), argc, argv);
  // The window is gone: a check in flight must not hold the ended process (and its
  // single-instance name) until its download is done.
  if (updates_) updates_->stop();
  g_source_remove(interrupt);
  g_source_remove(terminate);
  // A failed start-up still lets the loop end normally with status 0, so the code set in
  // onActivate() has to win.
  return exitCode_ != 0 ? exitCode_ : status;
}

void App::onActivate(GApplication*, gpointer data) {
  auto* self = static_cast<App*>(data);
  // Later activations come from second starts of the program (or arrive while it ends).
  if (self->started_) {
    // The window may already be gone while the loop is ending; then the activation is ignored.
    if (self->window_) self->window_->present();
    return;
  }
  // Set before startUp(), so a start that failed is not tried again by a later activation.
  self->started_ = true;
  if (auto failure = self->startUp()) {
    std::cerr << "gagal menjalankan " << product::kNameInMessages << ": " << *failure << std::endl;
    // No explicit quit is needed: startUp() fails only before the window exists, and a
    // GApplication with no window or hold ends by itself.
    self->exitCode_ = 1;
  }
}

// Returns the failure text, or nothing on success. The order matters: later steps take references
// to objects made by earlier ones, such as the window to the bridge and navigation.
std::optional<std::string> App::startUp() {
  bool development = options_.development;
  commands_ = std::make_unique<CommandTable>(
      [development](std::string_view url) { return isTrustedPage(url, development); },
      [this](CommandTable::Task task) { pool_.post(std::move(task)); }, postToMain);
  addExternalCommand(*commands_, options_.opener);
  // printer_ is looked up on each call, because it is created further down and reset when the
  // window goes. Outside that span the command fails with a message.
  addPrintCommand(*commands_, [this](std::string html) {
    if (!printer_) return Result<Done>::failure("jendela belum siap");
    return printer_->print(html);
  });
  addUpdateService();

  auto folder =
      prepareFolder(std::filesystem::path(g_get_user_data_dir()) / product::kDataFolderName);
  if (!folder.ok()) return folder.error();
  dataFolder_ = folder.value();

  auto store = LocalStore::open(dataFolder_ / product::kStoreFileName);
  if (!store.ok()) return "gagal membuka data lokal: " + store.error();
  store_ = std::make_unique<StoreLane>(std::move(store.value()), postToMain);
  addStoreCommands(*commands_, *store_);
  if (options_.extraCommands) options_.extraCommands(*commands_);

  context_ = persistentWebContext(dataFolder_);
  // The assets pointer defaults to null in AppOptions and is dereferenced here, so the caller must
  // set it before run().
  scheme_ = std::make_unique<AssetScheme>(*options_.assets, dataFolder_);
  scheme_->registerOn(context_.get());
  downloads_ = std::make_unique<Downloads>();
  downloads_->attach(context_.get());
  bridge_ = std::make_unique<HostBridge>(*commands_, development);
  navigation_ = std::make_unique<Navigation>(development, options_.opener);
  if (options_.automation) {
    automation_ = std::make_unique<Automation>(
        context_.get(), [this] { return window_ ? window_->view() : nullptr; });
    // A runPrint given by the caller takes precedence over automation's printing to files.
    if (!options_.runPrint) options_.runPrint = Automation::printInto(dataFolder_ / "cetakan");
  }

  window_ = std::make_unique<MainWindow>(MainWindow::Parts{
      application_.get(), context_.get(), *bridge_, *navigation_, development, options_.automation,
      dataFolder_ / product::kPlacementFileName, options_.startUrl});
  printer_ = std::make_unique<DocumentPrinter>(
      context_.get(), window_->window(),
      std::string(product::kAssetScheme) + "://" + product::kAssetHost + "/",
      options_.runPrint ? options_.runPrint : DocumentPrinter::runDialog);
  // Started once the steps that can fail are behind, so a failed start leaves no check queued on
  // the pool.
  updateSchedule_->start();
  if (options_.onWindow) options_.onWindow(*this);
  return std::nullopt;
}

void App::addUpdateService() {
  // Made before the service, which keeps a reference to it. The member order in the class destroys
  // them the other way round.
  installer_ = update::makeLinuxInstaller(arguments_, [this] { releaseForRestart(); });
  updates_ = std::make_unique<update::UpdateService>(
      update::UpdateSettings::builtIn(), product::kVersion, *installer_,
      [this](std::string_view name, const boost::json::value& payload) {
        // Events come from the thread running the check. The name is copied because its view need
        // not outlive that call, and bridge_ is read only once the task runs on the main thread.
        postToMain([this, name = std::string(name), payload] {
          if (bridge_) bridge_->emit(name, payload);
        });
      });
  for (auto& command : update::updateCommands(*updates_)) {
    // Copies the command, since the list returned by updateCommands() is gone after the loop while
    // the handler stays in the table.
    CommandTable::Handler handler = [command](const boost::json::object& args) {
      auto result = command.run(args);
      return result.ok() ? CommandResult::success(std::move(result.value()))
                         : CommandResult::failure(result.error());
    };
    if (command.background) {
      commands_->addBackground(std::string(command.name), std::move(handler));
    } else {
      commands_->add(std::string(command.name), std::move(handler));
    }
  }
  updateSchedule_ = std::make_unique<update::UpdateSchedule>(
      *updates_, [this](std::chrono::milliseconds delay, std::function<void()> task) {
        // The pool is declared last in the class and so destroyed first; the schedule and the
        // service its tasks use are still there at that moment.
        pool_.postAfter(delay, std::move(task));
      });
}

// The new program replaces this process: it must find the placement saved, the store closed and
// the single-instance name free, or it would hand over to the process it replaces.
void App::releaseForRestart() {
  if (window_) window_->savePlacement();
  if (store_) store_->close();
  // The connection is null when the application runs without a session bus; there is then no name
  // to give up.
  if (GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(application_.get()))) {
    // Sends messages still queued before the close; closing the connection makes the bus release
    // the name.
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
  }
}

// GLib calls this from the main loop rather than inside the signal handler, so ordinary GTK calls
// are allowed here.
gboolean App::onStopSignal(gpointer data) {
  auto* self = static_cast<App*>(data);
  if (self->window_) {
    self->window_->close();  // saves the placement on the way
  } else {
    g_application_quit(G_APPLICATION(self->application_.get()));
  }
  // Keeps the source installed, so run() still has a valid id to remove and a repeated signal is
  // handled too.
  return G_SOURCE_CONTINUE;
}

void App::onWindowRemoved(GtkApplication*, GtkWindow* window, gpointer data) {
  auto* self = static_cast<App*>(data);
  // Other windows of the application leave the main window's objects alone.
  if (self->window_ && self->window_->window() == window) {
    // The bridge lets go first, then the printer, which was given the window, and the window last.
    // From here window() returns null.
    self->bridge_->detach();
    self->printer_.reset();
    self->window_.reset();
  }
}

}  // namespace rimbawan::host::gtk
