/*
 * The print command is driven through a CommandTable with a fake printer, which records the
 * documents it gets or fails on request. Each call yields "null" or the error text.
 */
#include "host/core/print_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rimbawan::host {
namespace {

using ::testing::HasSubstr;

TEST(PrintCommand, HandsOverOnlyAWholeDocument) {
  std::vector<std::string> printed;
  CommandTable table([](std::string_view) { return true; }, [](auto) {}, [](auto) {});
  addPrintCommand(table, [&](std::string html) {
    // A document containing this word makes the fake printer fail, so the printer's own error can
    // be followed into the answer.
    if (html.find("gagal") != std::string::npos) return Result<Done>::failure("printer mati");
    printed.push_back(std::move(html));
    return Result<Done>::success({});
  });
  auto call = [&](boost::json::object args) {
    std::string answer;
    table.invoke("cetak_dokumen", args, "rimbawan-app://app/",
                 [&](const CommandResult& r) { answer = r.ok() ? "null" : r.error(); });
    return answer;
  };
  EXPECT_EQ(call({{"html", "<!DOCTYPE html><p>Nota</p>"}}), "null");
  EXPECT_EQ(call({{"html", ""}}), "cetak: dokumen kosong");
  // One byte over the limit is enough to be refused.
  EXPECT_EQ(call({{"html", std::string(kMaxDocumentBytes + 1, 'x')}}),
            "cetak: dokumen terlalu besar");
  EXPECT_EQ(call({{"html", "gagal"}}), "cetak: printer mati");
  EXPECT_THAT(call({{"html", 5}}), HasSubstr("html"));
  EXPECT_THAT(call({}), HasSubstr("html"));
  // Only the first call may have reached the recorder.
  EXPECT_EQ(printed, std::vector<std::string>{"<!DOCTYPE html><p>Nota</p>"});
}

}  // namespace
}  // namespace rimbawan::host
