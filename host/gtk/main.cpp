/*
 * Gathers the start options, then hands control to the application until it ends. The automation
 * flag must be taken out of the arguments before the application parses them.
 */
#include <gtk/gtk.h>

#include <cstdlib>
#include <memory>

#include "host/core/product.h"
#include "host/core/web_address.h"
#include "host/gtk/app.h"
#include "host/gtk/automation.h"
#include "host/gtk/system_handler.h"
#include "host/gtk/web_client_assets.h"

int main(int argc, char** argv) {
  using namespace rimbawan::host;
  gtk::AppOptions options;
  options.applicationId = product::kApplicationId;
  options.assets = &gtk::webClientAssets();
  options.startUrl = assetUrl("/");
  options.opener = gtk::openWithDefaultHandler;
  options.automation = gtk::Automation::requested(argc, argv);

  // Development builds may serve a client folder from disk, or start at the Vite dev server.
  std::unique_ptr<FolderAssets> folder;
#ifdef RIMBAWAN_DEVELOPMENT
  options.development = true;
  if (const char* dir = std::getenv("RIMBAWAN_WEB_DIR")) {
    folder = std::make_unique<FolderAssets>(dir);
    // The options hold a plain pointer. The folder object is declared before the app, so it is
    // destroyed after it.
    options.assets = folder.get();
  }
  // An unset or untrusted address leaves the built-in start page in place.
  if (const char* start = std::getenv("RIMBAWAN_START_URL"); start && isTrustedPage(start, true)) {
    options.startUrl = start;
  }
#endif

  gtk::App app(std::move(options));
  return app.run(argc, argv);
}
