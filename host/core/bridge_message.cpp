/*
 * Translates between the JSON text exchanged with a page and the host's command types. An incoming
 * message must carry the expected token before its command name and arguments are taken out, and a
 * command's result is turned back into one JSON object. The token that messages are compared with
 * can be generated here too.
 */
#include "host/core/bridge_message.h"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <random>

namespace rimbawan::host {
namespace json = boost::json;

namespace {

// Same time whatever the position of the first difference.
bool sameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are gathered over the full length, with no early exit at the first mismatch.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

Result<BridgeCall> parseBridgeCall(std::string_view message, std::string_view token) {
  using R = Result<BridgeCall>;
  boost::system::error_code ec;
  json::value parsed = json::parse(message, ec);
  if (ec || !parsed.is_object()) return R::failure("pesan host tidak valid");
  json::object& o = parsed.as_object();
  auto* sent = o.if_contains("token");
  // An empty expected token refuses every message; otherwise a page could match it by sending an
  // empty string.
  if (token.empty() || !sent || !sent->is_string() || !sameSecret(sent->get_string(), token)) {
    return R::failure("halaman ini tidak boleh memanggil perintah host");
  }
  auto* cmd = o.if_contains("cmd");
  if (!cmd || !cmd->is_string()) return R::failure("pesan host tidak valid");
  BridgeCall call{std::string(cmd->get_string()), json::object()};
  // Absent or null arguments become an empty object. Other types pass through unchanged, and
  // CommandTable::invoke refuses those that are not objects.
  if (auto* args = o.if_contains("args"); args && !args->is_null()) call.args = std::move(*args);
  return R::success(std::move(call));
}

std::string bridgeReply(const CommandResult& result) {
  json::object o;
  o["ok"] = result.ok();
  if (result.ok()) {
    o["hasil"] = result.value();
  } else {
    o["galat"] = result.error();
  }
  return json::serialize(o);
}

std::string newBridgeToken() {
  std::random_device random;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 8; ++i) {
    auto word = random();
    // Each random word supplies its low 16 bits as four digits, lowest first: a word ending in
    // 0x1a2b adds "b2a1". Eight words make 32 digits.
    for (int k = 0; k < 4; ++k) token += kHex[(word >> (k * 4)) & 0xF];
  }
  return token;
}

}  // namespace rimbawan::host
