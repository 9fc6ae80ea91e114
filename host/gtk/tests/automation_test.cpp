#include "host/gtk/automation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gtk/main_window.h"
#include "host/gtk/tests/host_session.h"

namespace rimbawan::host::gtk::testing {
namespace {

using ::testing::HasSubstr;

TEST(AutomationFlag, IsTakenOutOfTheArgumentsAndNothingElse) {
  struct Case {
    std::vector<std::string> args;
    bool requested;
    std::vector<std::string> left;
  } cases[] = {
      {{"rimbawan"}, false, {"rimbawan"}},
      {{"rimbawan", "--automation"}, true, {"rimbawan"}},
      {{"rimbawan", "--gapplication-service", "--automation", "x"},
       true,
       {"rimbawan", "--gapplication-service", "x"}},
      // Only the exact flag counts: a look-alike stays for the option parser to refuse.
      {{"rimbawan", "--automation=1", "--automasi"},
       false,
       {"rimbawan", "--automation=1", "--automasi"}},
      // The program's own name is never taken for the flag.
      {{"--automation"}, false, {"--automation"}},
  };
  for (auto& c : cases) {
    std::vector<char*> argv;
    for (auto& a : c.args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.args.size());
    EXPECT_EQ(Automation::requested(argc, argv.data()), c.requested) << c.args.back();
    EXPECT_EQ(std::vector<std::string>(argv.data(), argv.data() + argc), c.left);
    EXPECT_EQ(argv[argc], nullptr);
  }
}

class AutomationWindowTest : public ::testing::Test {
 protected:
  HostHome home;
  FolderAssets assets{home.web()};
};

// A WebDriver session may only take the window of a host started for it; a driven host writes its
// documents to numbered PDF files instead of opening the print dialog nobody could answer.
TEST_F(AutomationWindowTest, OnlyARequestedHostIsDrivableAndPrintsToFiles) {
  for (bool automation : {false, true}) {
    auto o = testOptions(home, assets);
    o.automation = automation;
    int code = runHost(o, [&](Session& s) {
      WebKitWebView* view = s.view();
      EXPECT_EQ(webkit_web_view_is_controlled_by_automation(view), automation);
      EXPECT_EQ(webkit_web_context_is_automation_allowed(webkit_web_view_get_context(view)),
                automation);
      if (!automation) return;
      // A document from an earlier start stays as it is.
      home.writeFile(home.dataFolder() / "cetakan" / "dokumen-1.pdf", "cetakan lama");
      EXPECT_EQ(s.js("return await window.__HOST_API__.invoke('cetak_dokumen', { html: "
                     "'<!doctype html><html lang=\"id\"><body><h1>NOTA PEMBELIAN</h1>"
                     "<p>RB-P-2612-0009</p></body></html>' })"),
                "null");
      auto pdf = home.dataFolder() / "cetakan" / "dokumen-2.pdf";
      auto text = home.root() / "dokumen-2.txt";
      EXPECT_TRUE(spinUntil([&] {
        if (!std::filesystem::exists(pdf)) return false;
        ChildProcess toText({"/usr/bin/pdftotext", pdf.string(), text.string()});
        return toText.wait() == 0;
      }));
      EXPECT_THAT(home.readFile(text), HasSubstr("RB-P-2612-0009"));
      EXPECT_EQ(home.readFile(home.dataFolder() / "cetakan" / "dokumen-1.pdf"), "cetakan lama");
    });
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
}  // namespace rimbawan::host::gtk::testing
