/*
 * Checks both directions of the page bridge: parsing a JSON message into a command with arguments,
 * and turning a command result into reply text. A message must carry the expected token before its
 * other fields count.
 */
#include "host/core/bridge_message.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace rimbawan::host {
namespace {

TEST(BridgeMessage, OnlyMessagesCarryingTheTokenAreCalls) {
  const std::string token = newBridgeToken();
  ASSERT_EQ(token.size(), 32u);
  EXPECT_NE(token, newBridgeToken());

  auto call = parseBridgeCall(
      R"({"token":")" + token + R"(","cmd":"lokal_baca","args":{"kunci":"k"}})", token);
  ASSERT_TRUE(call.ok());
  EXPECT_EQ(call.value().command, "lokal_baca");
  EXPECT_EQ(boost::json::serialize(call.value().args), R"({"kunci":"k"})");

  // A call may leave out args; the command then still receives an object.
  auto noArgs = parseBridgeCall(R"({"token":")" + token + R"(","cmd":"status_pembaruan"})", token);
  EXPECT_TRUE(noArgs.value().args.is_object());

  const std::string refused = "halaman ini tidak boleh memanggil perintah host";
  EXPECT_EQ(parseBridgeCall(R"({"cmd":"lokal_baca","args":{}})", token).error(), refused);
  EXPECT_EQ(parseBridgeCall(R"({"token":"0","cmd":"lokal_baca"})", token).error(), refused);
  // An empty expected token matches nothing, not even an empty token in the message.
  EXPECT_EQ(parseBridgeCall(R"({"token":"","cmd":"x"})", "").error(), refused);
  EXPECT_EQ(parseBridgeCall("not json", token).error(), "pesan host tidak valid");
  // The token is right here, so the error is about the message's form: cmd must be a string.
  EXPECT_EQ(parseBridgeCall(R"({"token":")" + token + R"(","cmd":5})", token).error(),
            "pesan host tidak valid");
}

TEST(BridgeMessage, RepliesCarryTheResultOrTheErrorText) {
  EXPECT_EQ(bridgeReply(CommandResult::success(boost::json::parse(R"([{"no":1}])"))),
            R"({"ok":true,"hasil":[{"no":1}]})");
  // A null result is still written out as hasil, so a successful reply has that key either way.
  EXPECT_EQ(bridgeReply(CommandResult::success(nullptr)), R"({"ok":true,"hasil":null})");
  EXPECT_EQ(bridgeReply(CommandResult::failure("skema ftp tidak diizinkan")),
            R"({"ok":false,"galat":"skema ftp tidak diizinkan"})");
}

}  // namespace
}  // namespace rimbawan::host
