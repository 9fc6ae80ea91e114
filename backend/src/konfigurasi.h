// GET /konfigurasi.json: the two public settings the web client reads at start.
#pragma once

#include "http.h"

namespace rimbawan {

Handler konfigurasiHandler(std::string supabaseUrl, std::string anonKey);

}  // namespace rimbawan
