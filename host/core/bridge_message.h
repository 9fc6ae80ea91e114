#pragma once

#include <boost/json/value.hpp>
#include <string>
#include <string_view>

#include "host/core/command_table.h"
#include "host/core/result.h"

namespace rimbawan::host {

// One `invoke` from a page: {"token": …, "cmd": …, "args": {…}} as JSON text. The token is a
// per-run secret that only the host's own injected script knows; a message without it comes
// from a frame the host never gave an interface to.
struct BridgeCall {
  std::string command;
  boost::json::value args;
};

Result<BridgeCall> parseBridgeCall(std::string_view message, std::string_view token);

// The answer the page's script turns into a resolved or rejected promise:
// {"ok":true,"hasil":…} or {"ok":false,"galat":"…"}.
std::string bridgeReply(const CommandResult& result);

// A fresh per-run token: 32 hexadecimal digits from the system's random source.
std::string newBridgeToken();

}  // namespace rimbawan::host
