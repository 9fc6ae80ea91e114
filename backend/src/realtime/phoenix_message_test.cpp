/*
 * Checks that both text serializers and the binary push decode to the same kind of message, that
 * broken frames are refused, and that encoded frames have the expected shape. Binary input comes
 * from push(), which lays out a client frame from its strings and takes the lengths from them, so
 * tests break a frame by cutting or altering the result.
 */
#include "realtime/phoenix_message.h"

#include <gtest/gtest.h>

namespace rimbawan::realtime {
namespace {

namespace json = boost::json;

TEST(PhoenixMessage, ReadsBothTextSerializers) {
  auto v1 = decodeText(
      R"({"topic":"realtime:a","event":"phx_join","payload":{"x":1},"ref":"3","join_ref":"3"})",
      Serializer::V1);
  auto v2 = decodeText(R"(["3","3","realtime:a","phx_join",{"x":1}])", Serializer::V2);
  // The same expectations run on both results, so neither serializer can drift from the other in
  // what it yields.
  for (const auto& m : {v1, v2}) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->joinRef, "3");
    EXPECT_EQ(m->ref, "3");
    EXPECT_EQ(m->topic, "realtime:a");
    EXPECT_EQ(m->event, "phx_join");
    EXPECT_EQ(m->payload, (json::object{{"x", 1}}));
  }
  // Each serializer refuses the other's frames and broken ones.
  EXPECT_FALSE(decodeText(R"(["3","3","realtime:a","phx_join",{}])", Serializer::V1));
  EXPECT_FALSE(decodeText(R"({"topic":"t","event":"e"})", Serializer::V2));
  EXPECT_FALSE(decodeText(R"(["3","3","t"])", Serializer::V2));
  EXPECT_FALSE(decodeText("{", Serializer::V1));
}

// An empty string gives a zero length, which the decoder reads as an absent ref or absent
// metadata.
std::string push(std::string joinRef, std::string ref, std::string topic, std::string event,
                 std::string meta, char encoding, std::string payload) {
  std::string out{3,
                  static_cast<char>(joinRef.size()),
                  static_cast<char>(ref.size()),
                  static_cast<char>(topic.size()),
                  static_cast<char>(event.size()),
                  static_cast<char>(meta.size()),
                  encoding};
  return out + joinRef + ref + topic + event + meta + payload;
}

TEST(PhoenixMessage, ReadsTheBinaryBroadcastPush) {
  auto m = decodeBinary(push("1", "7", "realtime:kamera-x", "sinyal", "", 1, R"({"t":"halo"})"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->joinRef, "1");
  EXPECT_EQ(m->ref, "7");
  EXPECT_EQ(m->topic, "realtime:kamera-x");
  EXPECT_EQ(m->event, "broadcast");
  EXPECT_EQ(m->payload, (json::object{{"type", "broadcast"},
                                      {"event", "sinyal"},
                                      {"payload", json::object{{"t", "halo"}}}}));
  EXPECT_FALSE(m->binaryPayload);

  // The explicit length of 2 is needed because a plain C string would end at the leading zero
  // byte.
  auto raw =
      decodeBinary(push("", "8", "t", "foto", R"({"persist":false})", 0, std::string("\0\xff", 2)));
  ASSERT_TRUE(raw);
  EXPECT_FALSE(raw->joinRef);
  EXPECT_EQ(raw->binaryPayload, std::string("\0\xff", 2));
  // Metadata keys land at the top level of the payload, beside type and event.
  EXPECT_EQ(raw->payload.at("persist"), false);
}

TEST(PhoenixMessage, RefusesBrokenBinaryFrames) {
  std::string good = push("1", "2", "topic", "e", "", 1, "{}");
  // Nine bytes hold the header and both one-letter refs, but nothing of the five-byte topic.
  EXPECT_FALSE(decodeBinary(good.substr(0, 9)));                         // strings cut short
  EXPECT_FALSE(decodeBinary(push("1", "2", "t", "e", "", 1, "{bad")));   // payload not JSON
  EXPECT_FALSE(decodeBinary(push("1", "2", "t", "e", "[1]", 1, "{}")));  // metadata not an object
  std::string kind4 = good;
  kind4[0] = 4;
  // Kind 4 is what the server sends, so it is refused as input although the rest of the frame is
  // valid.
  EXPECT_FALSE(decodeBinary(kind4));
}

TEST(PhoenixMessage, WritesEachSerializersShape) {
  PhoenixMessage m{
      std::nullopt, std::string("5"), "realtime:a", "phx_reply", json::object{{"status", "ok"}},
      std::nullopt};
  // Both sides are parsed before comparing, so the order of object keys does not matter.
  EXPECT_EQ(json::parse(encodeText(m, Serializer::V2)),
            json::parse(R"([null,"5","realtime:a","phx_reply",{"status":"ok"}])"));
  EXPECT_EQ(
      json::parse(encodeText(m, Serializer::V1)),
      json::parse(
          R"({"topic":"realtime:a","event":"phx_reply","payload":{"status":"ok"},"ref":"5"})"));
  // The literal is split because the hex escape would otherwise take in the following a, b and e
  // as more digits. The length 11 is five header bytes plus six of text, and keeps the zero bytes.
  EXPECT_EQ(encodeBinaryBroadcast("ab", "e", "xyz"), std::string("\x04\x02\x01\x00\x00"
                                                                 "abexyz",
                                                                 11));
}

}  // namespace
}  // namespace rimbawan::realtime
