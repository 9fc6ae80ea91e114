#pragma once

#include <functional>
#include <string>

#include "host/core/command_table.h"

namespace rimbawan::host {

// Prints one complete HTML document through the system's print dialog; fails with the cause.
using DocumentPrinter = std::function<Result<Done>(std::string html)>;

// Documents are at most this large (a logo and bundled font links included).
inline constexpr std::size_t kMaxDocumentBytes = 16 * 1024 * 1024;

// `cetak_dokumen` {html}: hands a document page to `print`. The page itself decides nothing about
// how it is printed; it only supplies the document.
void addPrintCommand(CommandTable& table, DocumentPrinter print);

}  // namespace rimbawan::host
