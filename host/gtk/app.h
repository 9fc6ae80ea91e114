#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/assets.h"
#include "host/core/command_table.h"
#include "host/core/external_command.h"
#include "host/core/store_lane.h"
#include "host/core/task_pool.h"
#include "host/core/update/installer.h"
#include "host/core/update/update_commands.h"
#include "host/core/update/update_schedule.h"
#include "host/core/update/update_service.h"
#include "host/gtk/gobject_ptr.h"
#include "host/update/self_replace_installer.h"

namespace rimbawan::host::gtk {

class AssetScheme;
class Automation;
class DocumentPrinter;
class Downloads;
class HostBridge;
class MainWindow;
class Navigation;

struct AppOptions {
  std::string applicationId;
  const AssetSource* assets = nullptr;
  std::string startUrl;
  bool development = false;
  // A WebDriver client may drive the window (`--automation`); documents then print to files.
  bool automation = false;
  SystemOpener opener;
  // Called once the window exists, before the event loop serves it.
  std::function<void(class App&)> onWindow;
  // Further commands, registered with the rest at start-up.
  std::function<void(CommandTable&)> extraCommands;
  // How a document's print operation runs; the system print dialog when empty. Tests print to a
  // file instead.
  std::function<bool(WebKitPrintOperation*, GtkWindow*)> runPrint;
};

// The desktop host process: one instance per session, then the start-up steps in order — the
// command table, the data folder, the local store, the main window — and the event loop.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Returns the process exit code. A second instance hands over to the first and returns 0.
  int run(int argc, char** argv);

  MainWindow* window() const { return window_.get(); }
  HostBridge* bridge() const { return bridge_.get(); }

 private:
  static void onActivate(GApplication*, gpointer self);
  static gboolean onStopSignal(gpointer self);
  static void onWindowRemoved(GtkApplication*, GtkWindow*, gpointer self);
  std::optional<std::string> startUp();
  void addUpdateService();
  void releaseForRestart();

  AppOptions options_;
  std::vector<std::string> arguments_;
  int exitCode_ = 0;
  bool started_ = false;
  std::filesystem::path dataFolder_;
  std::unique_ptr<CommandTable> commands_;
  std::unique_ptr<StoreLane> store_;
  std::unique_ptr<HostBridge> bridge_;
  std::unique_ptr<Navigation> navigation_;
  std::unique_ptr<Downloads> downloads_;
  std::unique_ptr<AssetScheme> scheme_;
  std::unique_ptr<update::Installer> installer_;
  std::unique_ptr<update::UpdateService> updates_;
  std::unique_ptr<update::UpdateSchedule> updateSchedule_;
  GObjectPtr<GtkApplication> application_;
  GObjectPtr<WebKitWebContext> context_;
  std::unique_ptr<Automation> automation_;
  std::unique_ptr<MainWindow> window_;
  // After the window: print jobs go before the window and web context they were made from.
  std::unique_ptr<DocumentPrinter> printer_;
  // Last, so it stops before anything its tasks may use goes away.
  TaskPool pool_;
};

}  // namespace rimbawan::host::gtk
