/*
 * Runs a complete host whose page can report back to the process that started it: an extra command
 * turns each call into one line on standard output, the entry number, a tab and the text.
 */
#include "host/gtk/tests/crash_child.h"

#include <unistd.h>

#include <string>

#include "host/core/arguments.h"
#include "host/core/product.h"
#include "host/core/web_address.h"
#include "host/gtk/app.h"

namespace rimbawan::host::gtk::testing {

int runCrashChild(const char* web, const char* page) {
  FolderAssets assets(web);
  AppOptions options;
  // The process id gives this child an application id of its own, so GApplication does not hand
  // its start over to another running instance.
  options.applicationId =
      std::string(product::kApplicationId) + ".Tabrakan" + std::to_string(getpid());
  options.assets = &assets;
  options.startUrl = assetUrl(page);
  options.opener = [](std::string_view) { return Result<Done>::success({}); };
  options.extraCommands = [](CommandTable& table) {
    // The page calls this only after antrean_tambah answered it.
    table.add("uji_diterima", [](const boost::json::object& args) {
      Arguments a("uji_diterima", args);
      auto no = a.integer("no");
      auto isi = a.text("isi");
      if (!a.ok()) return CommandResult::failure(a.error());
      std::string line = std::to_string(*no) + "\t" + std::string(*isi) + "\n";
      // A direct write has no buffer in this process, so a line already written survives SIGKILL
      // in the pipe.
      if (write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(3);
      return CommandResult::success(nullptr);
    });
  };
  App app(std::move(options));
  char name[] = "rimbawan-tabrakan";
  char* argv[] = {name, nullptr};
  return app.run(1, argv);
}

}  // namespace rimbawan::host::gtk::testing
