/*
 * Converts between wire frames and PhoenixMessage. The decoders check the shape of a frame before
 * they fill a message and return nothing for one they refuse, so malformed input does not surface
 * as an exception from the parser. Text frames differ by serializer only in their outer shape,
 * while binary pushes are turned into the same broadcast payload object that a text broadcast has.
 * The encoders go the other way, with one for payloads that are already serialised.
 */
#include "realtime/phoenix_message.h"

#include <regex>

namespace rimbawan::realtime {

namespace json = boost::json;

namespace {

constexpr unsigned char kUserBroadcastPush = 3;
constexpr unsigned char kUserBroadcast = 4;
constexpr unsigned char kJsonEncoding = 1;

// Null and other types give no ref; the number 3 becomes the text "3".
std::optional<std::string> optionalText(const json::value& v) {
  if (v.is_string()) return std::string(v.as_string());
  // Refs are strings, but a number is tolerated the way the reference server does.
  if (v.is_int64() || v.is_uint64()) return json::serialize(v);
  return std::nullopt;
}

json::value textOrNull(const std::optional<std::string>& s) {
  return s ? json::value(*s) : json::value(nullptr);
}

}  // namespace

// The whole topic has to match, so a longer topic that merely contains such a name fails. The
// regex is compiled once, on the first call.
bool cameraTopic(const std::string& topic) {
  static const std::regex kCamera("realtime:kamera-[0-9a-f]{32}");
  return std::regex_match(topic, kCamera);
}

std::optional<PhoenixMessage> decodeText(std::string_view text, Serializer serializer) {
  boost::system::error_code ec;
  json::value v = json::parse(text, ec);
  if (ec) return std::nullopt;
  PhoenixMessage m;
  if (serializer == Serializer::V2) {
    // The array is join_ref, ref, topic, event, payload, in that order, and the refs may be null
    // but not left out.
    if (!v.is_array() || v.as_array().size() != 5) return std::nullopt;
    const json::array& a = v.as_array();
    if (!a[2].is_string() || !a[3].is_string()) return std::nullopt;
    m.joinRef = optionalText(a[0]);
    m.ref = optionalText(a[1]);
    m.topic = std::string(a[2].as_string());
    m.event = std::string(a[3].as_string());
    m.payload = a[4];
  } else {
    if (!v.is_object()) return std::nullopt;
    const json::object& o = v.as_object();
    const json::value* topic = o.if_contains("topic");
    const json::value* event = o.if_contains("event");
    if (!topic || !topic->is_string() || !event || !event->is_string()) return std::nullopt;
    if (const json::value* r = o.if_contains("join_ref")) m.joinRef = optionalText(*r);
    if (const json::value* r = o.if_contains("ref")) m.ref = optionalText(*r);
    m.topic = std::string(topic->as_string());
    m.event = std::string(event->as_string());
    if (const json::value* p = o.if_contains("payload")) m.payload = *p;
  }
  // A missing or null payload becomes an empty object; other payload types pass through unchanged.
  if (m.payload.is_null()) m.payload = json::object();
  return m;
}

// The seven header bytes are the kind, five one-byte lengths and the encoding; the five strings
// follow, and the rest of the frame is the user payload.
std::optional<PhoenixMessage> decodeBinary(std::string_view bytes) {
  constexpr size_t kHeader = 7;
  if (bytes.size() < kHeader || static_cast<unsigned char>(bytes[0]) != kUserBroadcastPush) {
    return std::nullopt;
  }
  size_t lengths[5];
  size_t total = kHeader;
  for (size_t i = 0; i < 5; ++i) {
    lengths[i] = static_cast<unsigned char>(bytes[1 + i]);
    total += lengths[i];
  }
  // Checked before slicing, since substr throws when its start lies past the end. Lengths 1, 1, 5,
  // 1 and 0 need at least 15 bytes.
  if (bytes.size() < total) return std::nullopt;
  unsigned char encoding = static_cast<unsigned char>(bytes[6]);
  std::string_view fields[5];
  size_t offset = kHeader;
  for (size_t i = 0; i < 5; ++i) {
    fields[i] = bytes.substr(offset, lengths[i]);
    offset += lengths[i];
  }
  std::string_view userPayload = bytes.substr(offset);
  PhoenixMessage m;
  if (!fields[0].empty()) m.joinRef = std::string(fields[0]);
  if (!fields[1].empty()) m.ref = std::string(fields[1]);
  m.topic = std::string(fields[2]);
  m.event = "broadcast";
  json::object payload{{"type", "broadcast"}, {"event", std::string(fields[3])}};
  if (!fields[4].empty()) {
    boost::system::error_code ec;
    json::value meta = json::parse(fields[4], ec);
    if (ec || !meta.is_object()) return std::nullopt;
    for (const auto& [k, v] : meta.as_object()) payload[k] = v;
  }
  if (encoding == kJsonEncoding) {
    boost::system::error_code ec;
    json::value p = json::parse(userPayload, ec);
    if (ec) return std::nullopt;
    // Set after the metadata is merged, so a metadata key named payload does not displace the JSON
    // payload.
    payload["payload"] = std::move(p);
  } else {
    // Every encoding other than JSON is kept as raw bytes, and the payload object then describes
    // the broadcast without containing its data.
    m.binaryPayload = std::string(userPayload);
  }
  m.payload = std::move(payload);
  return m;
}

std::string encodeText(const PhoenixMessage& m, Serializer serializer) {
  if (serializer == Serializer::V2) {
    return json::serialize(json::array{textOrNull(m.joinRef), textOrNull(m.ref),
                                       json::value(m.topic), json::value(m.event), m.payload});
  }
  // This shape carries no join_ref, even when the message has one.
  json::object o{
      {"topic", m.topic}, {"event", m.event}, {"payload", m.payload}, {"ref", textOrNull(m.ref)}};
  return json::serialize(o);
}

std::string encodePush(std::string_view topic, std::string_view event, std::string_view payloadJson,
                       Serializer serializer) {
  // Serialising the two names adds quotes and escapes. payloadJson is spliced in unchanged, so it
  // must already be one complete JSON value.
  std::string t = json::serialize(json::string(topic));
  std::string e = json::serialize(json::string(event));
  if (serializer == Serializer::V2) {
    return "[null,null," + t + "," + e + "," + std::string(payloadJson) + "]";
  }
  return "{\"topic\":" + t + ",\"event\":" + e + ",\"payload\":" + std::string(payloadJson) +
         ",\"ref\":null}";
}

// The header is five bytes: kind, topic length, event length, metadata length and encoding. Unlike
// the client's push it has no refs.
std::string encodeBinaryBroadcast(std::string_view topic, std::string_view userEvent,
                                  std::string_view payload) {
  std::string out;
  out.push_back(static_cast<char>(kUserBroadcast));
  out.push_back(static_cast<char>(topic.size()));
  out.push_back(static_cast<char>(userEvent.size()));
  out.push_back(0);  // no metadata
  out.push_back(0);  // raw bytes
  out.append(topic);
  out.append(userEvent);
  out.append(payload);
  return out;
}

}  // namespace rimbawan::realtime
