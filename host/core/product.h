#pragma once

// Settings fixed at build time, shared by every shell.
namespace rimbawan::host::product {

inline constexpr const char* kName = "Rimbawan";
inline constexpr const char* kNameInMessages = "Rimbawan Desktop";
inline constexpr const char* kVersion = "0.2.4";
inline constexpr const char* kApplicationId = "id.rimbawan.Desktop";
inline constexpr const char* kDataFolderName = "rimbawan";
inline constexpr const char* kMainWindowLabel = "utama";
inline constexpr const char* kDefaultDownloadName = "unduhan";
inline constexpr const char* kStoreFileName = "rimbawan-lokal.db";
inline constexpr const char* kPlacementFileName = "jendela.json";
inline constexpr const char* kConfigFileName = "konfigurasi.json";

// The web client is served from this origin; it never touches the network.
inline constexpr const char* kAssetScheme = "rimbawan-app";
inline constexpr const char* kAssetHost = "app";

// The Vite development server, reachable only from development builds.
inline constexpr int kDevServerPort = 5173;

inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 820;
inline constexpr int kMinWidth = 900;
inline constexpr int kMinHeight = 600;

}  // namespace rimbawan::host::product
