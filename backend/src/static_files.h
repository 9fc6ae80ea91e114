// Serves the built web client: the path itself, then path + ".html", then path + "/index.html",
// and finally "/index.html" so client-side routes load the app. Paths never leave the folder.
#pragma once

#include <filesystem>

#include "http.h"

namespace rimbawan {

Handler staticFiles(std::filesystem::path root);

// Resolves a request path inside root, or an empty path when nothing matches.
std::filesystem::path resolveStatic(const std::filesystem::path& root, const std::string& path);

}  // namespace rimbawan
