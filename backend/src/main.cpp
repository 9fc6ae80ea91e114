// rimbawan-backend: a local stand-in for the hosted project. Starts its own PostgreSQL cluster,
// applies the bootstrap and migrations, and serves REST, auth and the web client over HTTP.
#include <iostream>
#include <string>
#include <vector>

#include "backend.h"
#include "config.h"
#include "pg.h"
#include "signals.h"

int main(int argc, char** argv) {
  rimbawan::blockStopSignals();
  try {
    rimbawan::Config config = rimbawan::loadConfig(std::vector<std::string>(argv + 1, argv + argc));
    rimbawan::Backend backend(config);
    std::cout << "SUPABASE_URL=" << backend.url() << "\n"
              << "SUPABASE_ANON_KEY=" << backend.keys().anonKey << "\n"
              << "SUPABASE_SERVICE_ROLE_KEY=" << backend.keys().serviceRoleKey << std::endl;
    rimbawan::waitForStopSignal();
    backend.stop();
    return 0;
  } catch (const rimbawan::ConfigError& e) {
    std::cerr << "rimbawan-backend: " << e.what() << std::endl;
    return 2;
  } catch (const rimbawan::PgError& e) {
    std::cerr << "rimbawan-backend: database: " << e.what() << std::endl;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "rimbawan-backend: " << e.what() << std::endl;
    return 1;
  }
}
