// Applies SQL files in file-name order, each once, recording what ran in rimbawan.migrasi so a
// restart skips them. Each file runs in its own transaction.
#pragma once

#include <filesystem>
#include <string>

#include "pg.h"

namespace rimbawan {

// `label` prefixes the recorded name ("platform" keeps bootstrap files apart from migrations).
void applyMigrations(PgConnection& db, const std::filesystem::path& dir, const std::string& label);

}  // namespace rimbawan
