/*
 * Checks where the client settings come from: two environment values given together, or else
 * konfigurasi.json in the given folder.
 */
#include "host/core/client_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

using ::testing::StartsWith;

TEST(ClientConfig, EnvironmentWinsOverTheFile) {
  testing::TempFolder folder;
  // The extra key lain must not reach the output, which carries just the two known settings.
  std::ofstream(folder.path() / "konfigurasi.json")
      << R"({"supabaseUrl":"https://x.supabase.co","supabaseAnonKey":"file-key","lain":1})";
  // The quote inside the key comes back escaped, so the result stays valid JSON.
  EXPECT_EQ(clientConfig("http://127.0.0.1:54321", "ey\"J", folder.path()).value(),
            R"({"supabaseUrl":"http://127.0.0.1:54321","supabaseAnonKey":"ey\"J"})");
  // One value alone is not a configuration.
  EXPECT_EQ(clientConfig("http://127.0.0.1:54321", std::nullopt, folder.path()).value(),
            R"({"supabaseUrl":"https://x.supabase.co","supabaseAnonKey":"file-key"})");
  // Empty strings count as unset, so the file is used.
  EXPECT_EQ(clientConfig("", "", folder.path()).value(),
            R"({"supabaseUrl":"https://x.supabase.co","supabaseAnonKey":"file-key"})");
}

TEST(ClientConfig, MissingOrBrokenFileIsAnError) {
  testing::TempFolder folder;
  EXPECT_THAT(clientConfig(std::nullopt, std::nullopt, folder.path()).error(),
              StartsWith("konfigurasi tidak ada: "));
  // In turn: cut-off JSON, a missing key, and an address that is a number instead of a string.
  for (const char* broken :
       {"{", R"({"supabaseUrl":"u"})", R"({"supabaseUrl":1,"supabaseAnonKey":"k"})"}) {
    std::ofstream(folder.path() / "konfigurasi.json", std::ios::trunc) << broken;
    EXPECT_THAT(clientConfig(std::nullopt, std::nullopt, folder.path()).error(),
                StartsWith("konfigurasi tidak valid: "))
        << broken;
  }
}

}  // namespace
}  // namespace rimbawan::host
