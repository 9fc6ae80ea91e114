#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>

#include "host/core/assets.h"

namespace rimbawan::host::gtk {

// Serves the web client on the app's own secure scheme, plus "/konfigurasi.json" from the
// environment or the data folder. Nothing here touches the network.
class AssetScheme {
 public:
  AssetScheme(const AssetSource& assets, std::filesystem::path dataFolder)
      : assets_(assets), dataFolder_(std::move(dataFolder)) {}
  AssetScheme(const AssetScheme&) = delete;
  AssetScheme& operator=(const AssetScheme&) = delete;

  void registerOn(WebKitWebContext* context);

 private:
  static void onRequest(WebKitURISchemeRequest* request, gpointer self);
  void serve(WebKitURISchemeRequest* request);

  const AssetSource& assets_;
  std::filesystem::path dataFolder_;
};

}  // namespace rimbawan::host::gtk
