#pragma once

#include <webkit2/webkit2.h>

#include <boost/json/value.hpp>
#include <string>
#include <string_view>

#include "host/core/command_table.h"

namespace rimbawan::host::gtk {

// Connects pages to the command table: injects the host interface and the start script into the
// trusted pages only, answers `invoke` messages that carry this run's token from a trusted page,
// and delivers events to the current page.
class HostBridge {
 public:
  HostBridge(const CommandTable& commands, bool development);
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // Installs the scripts and the message handler; `view` uses `manager`.
  void attach(WebKitUserContentManager* manager, WebKitWebView* view);

  // The view is going away: nothing reaches it any more.
  void detach() { view_ = nullptr; }

  void emit(std::string_view event, const boost::json::value& payload);

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer self);

  const CommandTable& commands_;
  bool development_;
  std::string token_;
  WebKitWebView* view_ = nullptr;
};

}  // namespace rimbawan::host::gtk
