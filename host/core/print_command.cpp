/*
 * Registers the command that checks a page's HTML document and passes it to the printer callback,
 * reporting each failure as text.
 */
#include "host/core/print_command.h"

#include "host/core/arguments.h"

namespace rimbawan::host {

void addPrintCommand(CommandTable& table, DocumentPrinter print) {
  table.add("cetak_dokumen", [print = std::move(print)](const boost::json::object& args) {
    Arguments a("cetak_dokumen", args);
    auto html = a.text("html");
    // Must precede any use of html, which is dereferenced from here on.
    if (!a.ok()) return CommandResult::failure(a.error());
    if (html->empty()) return CommandResult::failure("cetak: dokumen kosong");
    // Counts bytes, not characters; exactly 16777216 still passes.
    if (html->size() > kMaxDocumentBytes)
      return CommandResult::failure("cetak: dokumen terlalu besar");
    auto printed = print(std::string(*html));
    if (!printed.ok()) return CommandResult::failure("cetak: " + printed.error());
    return CommandResult::success(nullptr);
  });
}

}  // namespace rimbawan::host
