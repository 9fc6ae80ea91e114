// Frames of the Phoenix channel protocol the realtime client speaks, in both serializers:
// 1.0.0 (text JSON objects) and 2.0.0 (text JSON arrays, plus the binary broadcast push the
// client uses for every user broadcast).
#pragma once

#include <boost/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rimbawan::realtime {

enum class Serializer { V1, V2 };

struct PhoenixMessage {
  std::optional<std::string> joinRef;
  std::optional<std::string> ref;
  std::string topic;
  std::string event;
  boost::json::value payload;
  // A binary broadcast whose user payload is raw bytes (not JSON): kept as is.
  std::optional<std::string> binaryPayload;
};

// The phone camera link's channels, the only ones open to anonymous callers.
bool cameraTopic(const std::string& topic);

// Nothing when the frame is not a message of the serializer.
std::optional<PhoenixMessage> decodeText(std::string_view text, Serializer serializer);
std::optional<PhoenixMessage> decodeBinary(std::string_view bytes);

std::string encodeText(const PhoenixMessage& message, Serializer serializer);
// A server push without refs whose payload is already JSON text: one event serialised once and
// sent to many subscribers.
std::string encodePush(std::string_view topic, std::string_view event, std::string_view payloadJson,
                       Serializer serializer);
// The server's binary user broadcast (kind 4), for raw-byte payloads under 2.0.0.
std::string encodeBinaryBroadcast(std::string_view topic, std::string_view userEvent,
                                  std::string_view payload);

}  // namespace rimbawan::realtime
