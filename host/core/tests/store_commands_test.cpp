/*
 * These tests send JSON arguments through a CommandTable to the store commands and compare the
 * serialized answers exactly. Work goes to a StoreLane over a real database in a temporary folder,
 * and replies come back through a MainQueue that the test thread drains. One call finishes before
 * the next is sent, so each sees the effects of those before it.
 */
#include "host/core/store_commands.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "host/core/tests/main_queue.h"
#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

namespace json = boost::json;

class StoreCommandsTest : public ::testing::Test {
 protected:
  // The table and lane are members, so both already exist when the commands are registered here.
  StoreCommandsTest() { addStoreCommands(table, lane); }

  static std::unique_ptr<LocalStore> openStore(const std::filesystem::path& folder) {
    // The clock stands still at 1000 ms, which is why each listed entry below has "dibuat":1000.
    auto opened = LocalStore::open(
        folder / "rimbawan-lokal.db",
        {[] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1000)); }});
    return std::move(opened.value());
  }

  // The command's answer as the page would see it: the JSON result, or "!" and the error text.
  std::string call(std::string_view name, std::string_view args) {
    std::optional<std::string> answer;
    table.invoke(name, json::parse(args), "rimbawan-app://app/", [&](const CommandResult& r) {
      answer = r.ok() ? json::serialize(r.value()) : "!" + r.error();
    });
    // The condition is checked before any waiting, so an answer given during invoke itself also
    // ends the call at once.
    main.runUntil([&] { return answer.has_value(); });
    return *answer;
  }

  // Declaration order matters: members are destroyed in reverse, so the lane goes before the queue
  // it posts to and before the folder that holds its database.
  testing::TempFolder folder;
  testing::MainQueue main;
  StoreLane lane{openStore(folder.path()), [this](auto task) { main.post(std::move(task)); }};
  CommandTable table{[](std::string_view) { return true; }, [](auto) {}, [](auto) {}};
};

TEST_F(StoreCommandsTest, ResultsHaveTheirExactShapes) {
  EXPECT_EQ(call("lokal_baca", R"({"kunci":"k"})"), "null");
  EXPECT_EQ(call("lokal_tulis", R"({"kunci":"k","nilai":"{\"a\":[1]}"})"), "null");
  // The value is text that happens to hold JSON. It must come back as the same string, with its
  // quotes escaped, and not as a parsed object.
  EXPECT_EQ(call("lokal_baca", R"({"kunci":"k"})"), R"("{\"a\":[1]}")");
  EXPECT_EQ(call("lokal_hapus", R"({"kunci":"k"})"), "null");

  EXPECT_EQ(call("antrean_tambah", R"({"akun":"u1","isi":"op1"})"), "1");
  EXPECT_EQ(call("antrean_tambah", R"({"akun":"u1","isi":"op2"})"), "2");
  EXPECT_EQ(call("antrean_gagal", R"({"no":2,"galat":"23505"})"), "null");
  EXPECT_EQ(call("antrean_daftar", R"({"akun":"u1"})"),
            R"([{"no":1,"isi":"op1","dibuat":1000,"galat":null},)"
            R"({"no":2,"isi":"op2","dibuat":1000,"galat":"23505"}])");
  EXPECT_EQ(call("antrean_selesai", R"({"no":1.0})"), "null");  // JSON.stringify(1.0) is "1"
  // Queues are separate for each account: u1 still has entry 2, while u2 has none.
  EXPECT_EQ(call("antrean_daftar", R"({"akun":"u2"})"), "[]");
}

TEST_F(StoreCommandsTest, BadArgumentsFailBeforeTheStoreIsTouched) {
  struct Case {
    const char* command;
    const char* args;
    const char* error;
  };
  // A null argument counts as missing, while a wrong type gets its own message. The number
  // 18446744073709551615 is a whole number but lies above the signed 64-bit maximum of
  // 9223372036854775807, so it is refused like 1.5.
  const Case cases[] = {
      {"lokal_baca", "{}", "!lokal_baca: argumen kunci tidak ada"},
      {"lokal_baca", R"({"kunci":null})", "!lokal_baca: argumen kunci tidak ada"},
      {"lokal_tulis", R"({"kunci":"k","nilai":{"a":1}})",
       "!lokal_tulis: argumen nilai harus berupa teks"},
      {"lokal_tulis", R"({"nilai":"v"})", "!lokal_tulis: argumen kunci tidak ada"},
      {"lokal_hapus", R"({"kunci":7})", "!lokal_hapus: argumen kunci harus berupa teks"},
      {"antrean_tambah", R"({"akun":"u","isi":["x"]})",
       "!antrean_tambah: argumen isi harus berupa teks"},
      {"antrean_daftar", R"({"akun":true})", "!antrean_daftar: argumen akun harus berupa teks"},
      {"antrean_selesai", R"({"no":1.5})",
       "!antrean_selesai: argumen no harus berupa bilangan bulat 64-bit"},
      {"antrean_selesai", R"({"no":"1"})",
       "!antrean_selesai: argumen no harus berupa bilangan bulat 64-bit"},
      {"antrean_selesai", R"({"no":18446744073709551615})",
       "!antrean_selesai: argumen no harus berupa bilangan bulat 64-bit"},
      {"antrean_gagal", R"({"galat":"x"})", "!antrean_gagal: argumen no tidak ada"},
      {"antrean_gagal", R"({"no":1})", "!antrean_gagal: argumen galat tidak ada"},
      {"antrean_tambah", R"([1,2])", "!antrean_tambah: argumen harus berupa objek"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(call(c.command, c.args), c.error) << c.command << " " << c.args;
  }
  // The refused commands named this account and this key, so an empty queue and a null value show
  // that nothing was stored.
  EXPECT_EQ(call("antrean_daftar", R"({"akun":"u"})"), "[]");
  EXPECT_EQ(call("lokal_baca", R"({"kunci":"k"})"), "null");
}

// Both ends of the signed range must parse without loss. No entry has these numbers, so the test
// also fixes that finishing or failing an unknown entry answers null and is no error.
TEST_F(StoreCommandsTest, LargestSixtyFourBitNumbersAreAccepted) {
  EXPECT_EQ(call("antrean_selesai", R"({"no":9223372036854775807})"), "null");
  EXPECT_EQ(call("antrean_gagal", R"({"no":-9223372036854775808,"galat":""})"), "null");
}

}  // namespace
}  // namespace rimbawan::host
