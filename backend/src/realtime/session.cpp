/*
 * Carries one client from the WebSocket handshake through its channel messages to its removal from
 * the service. A read loop decodes each frame and hands it to a dispatcher, which joins, leaves,
 * re-authenticates or broadcasts. Joined channels are kept by the service, so handlers look them
 * up there by session and topic. Outgoing messages are encoded, posted to the strand and written
 * one at a time from a queue. The queue, its byte count and the writing and closed flags are
 * touched only on the strand, which is why they need no lock.
 */
#include "realtime/session.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <iostream>

#include "realtime/realtime_service.h"

namespace rimbawan::realtime {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace json = boost::json;

namespace {

// Limits one incoming message to 1,048,576 bytes; a longer one makes the read fail, which ends the
// connection.
constexpr size_t kMaxFrame = 1024 * 1024;
// Far more than any client reads behind in normal use; past it the connection is closed.
constexpr size_t kMaxQueuedBytes = 16 * 1024 * 1024;

// Drops a leading "realtime:", so "realtime:room1" gives "room1"; a topic without the prefix comes
// back unchanged.
std::string channelName(const std::string& topic) {
  constexpr std::string_view kPrefix = "realtime:";
  return topic.rfind(kPrefix, 0) == 0 ? topic.substr(kPrefix.size()) : topic;
}

// A missing key and a value of another type both give the fallback, so {"event": 5} reads like an
// absent event.
std::string text(const json::object& o, const char* key, const char* fallback = "") {
  const json::value* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->as_string()) : fallback;
}

// Only a JSON true counts; the string "true" and the number 1 read as false.
bool flag(const json::object& o, const char* key) {
  const json::value* v = o.if_contains(key);
  return v && v->is_bool() && v->as_bool();
}

// The result refers into `o`, which must outlive it, or to a static empty object, so lookups can
// be chained without checking for absent keys.
const json::object& objectAt(const json::object& o, const char* key) {
  static const json::object kEmpty;
  const json::value* v = o.if_contains(key);
  return v && v->is_object() ? v->as_object() : kEmpty;
}

// The connection moves onto the session's strand, so its reads and writes never overlap.
asio::ip::tcp::socket onStrand(asio::ip::tcp::socket& socket,
                               const asio::strand<asio::any_io_executor>& strand) {
  // The protocol (IPv4 or IPv6) has to be read before release(), which leaves the old socket
  // without its handle.
  auto protocol = socket.local_endpoint().protocol();
  return asio::ip::tcp::socket(strand, protocol, socket.release());
}

}  // namespace

// strand_ is declared before ws_ and so is built first; ws_ needs it, and it takes the executor
// while the incoming socket is still intact.
Session::Session(RealtimeService& service, asio::ip::tcp::socket socket, Serializer serializer,
                 Caller caller)
    : service_(service),
      strand_(asio::make_strand(socket.get_executor())),
      ws_(onStrand(socket, strand_)),
      serializer_(serializer),
      caller_(std::move(caller)) {}

// shared_from_this() needs a shared_ptr that already owns the session, so this cannot be called
// from the constructor.
void Session::start(Request req) {
  asio::co_spawn(strand_, run(shared_from_this(), std::move(req)), asio::detached);
}

asio::awaitable<void> Session::run(std::shared_ptr<Session> self, Request req) {
  ws_.read_message_max(kMaxFrame);
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  // The request is held by value in the coroutine, so it stays alive while the handshake is
  // suspended. as_tuple returns errors as values instead of throwing them.
  auto [acceptError] = co_await ws_.async_accept(req.msg, asio::as_tuple(asio::use_awaitable));
  // A failed handshake ends before the session is registered, so there is nothing to remove.
  if (acceptError) co_return;
  service_.add(self);
  beast::flat_buffer buffer;
  for (;;) {
    auto [ec, n] = co_await ws_.async_read(buffer, asio::as_tuple(asio::use_awaitable));
    (void)n;
    if (ec) break;
    std::string frame = beast::buffers_to_string(buffer.data());
    // Empties the buffer for the next message; async_read appends, so leftover bytes would become
    // the start of the following frame.
    buffer.consume(buffer.size());
    auto message = ws_.got_binary() ? decodeBinary(frame) : decodeText(frame, serializer_);
    try {
      // A frame that decodes to nothing is skipped and the connection stays open.
      if (message) handle(std::move(*message));
    } catch (const std::exception& e) {
      // One bad message ends this connection only, and never leaves it registered.
      std::cerr << "rimbawan-backend: realtime: " << e.what() << std::endl;
      break;
    }
  }
  // Set before removal so that frames still waiting on the strand are dropped by queue() instead
  // of being written.
  closed_ = true;
  service_.remove(this);
}

void Session::handle(PhoenixMessage m) {
  // Heartbeats belong to the connection and need no joined channel; other events on this topic are
  // ignored.
  if (m.topic == "phoenix") {
    if (m.event == "heartbeat") reply(m, "ok", json::object());
    return;
  }
  if (m.event == "phx_join") return join(m);
  // This is a copy, so it stays usable if the channel is dropped or changed meanwhile.
  std::optional<Channel> channel = service_.channel(this, m.topic);
  if (!channel) {
    if (m.ref) reply(m, "error", json::object{{"reason", "unmatched topic"}});
    return;
  }
  if (m.event == "phx_leave") {
    service_.dropChannel(this, m.topic);
    reply(m, "ok", json::object());
  } else if (m.event == "access_token") {
    refreshToken(m);
  } else if (m.event == "broadcast") {
    // Only broadcasts on a joined channel draw on the budget. One over the limit is not passed on,
    // and the client hears of it only if it sent a ref.
    if (!budget_.take(BroadcastBudget::Clock::now())) {
      if (m.ref) reply(m, "error", json::object{{"reason", "RateLimited: too many messages"}});
      return;
    }
    service_.broadcast(channel->self ? nullptr : this, m.topic, m);
    if (channel->ack) reply(m, "ok", json::object());
  }
}

// Nothing is registered until every check has passed, so a refused join leaves a channel already
// held under the same topic as it was.
void Session::join(const PhoenixMessage& m) {
  const json::object& payload = m.payload.is_object() ? m.payload.as_object() : json::object();
  auto refuse = [&](const std::string& reason) {
    reply(m, "error", json::object{{"reason", reason}});
  };
  // Starts from the connection's caller; a verified token replaces it for this channel only, and
  // caller_ stays as it is for later joins.
  Caller caller = caller_;
  std::string token = text(payload, "access_token");
  if (!token.empty() && token.rfind("sb_", 0) != 0) {
    auto verified = callerFromToken(token, service_.jwtSecret());
    if (auto* failure = std::get_if<JwtFailure>(&verified)) {
      return refuse("InvalidJWTToken: " + failure->message);
    }
    caller = std::get<Caller>(std::move(verified));
  }
  const json::object& config = objectAt(payload, "config");
  if (flag(config, "private")) return refuse("PrivateChannel: private channels are not supported");

  Channel channel;
  channel.topic = m.topic;
  // Kept for closeChannel(), which puts it on phx_close; a join without a join ref falls back to
  // its message ref.
  channel.joinRef = m.joinRef ? m.joinRef : m.ref;
  const json::object& broadcastConfig = objectAt(config, "broadcast");
  channel.ack = flag(broadcastConfig, "ack");
  channel.self = flag(broadcastConfig, "self");
  json::array answered;
  if (const json::value* changes = config.if_contains("postgres_changes");
      changes && changes->is_array()) {
    for (const json::value& entry : changes->as_array()) {
      if (!entry.is_object()) return refuse("InvalidFilter: expected an object");
      const json::object& e = entry.as_object();
      Binding b;
      // Absent fields widen the subscription: {"table": "trees"} means every event on
      // public.trees. Event names are case-sensitive, so "insert" is refused below.
      b.event = text(e, "event", "*");
      b.schema = text(e, "schema", "public");
      b.table = text(e, "table", "*");
      std::string filter = text(e, "filter");
      if (b.event != "*" && b.event != "INSERT" && b.event != "UPDATE" && b.event != "DELETE") {
        return refuse("InvalidEvent: " + b.event);
      }
      if (!filter.empty()) {
        b.filter = ChangeFilter::parse(filter);
        if (!b.filter) return refuse("InvalidFilter: " + filter);
      }
      // Ids count up across all channels of the session: two entries in a first join get 1 and 2,
      // and the next join starts at 3. The entry is echoed with its id so that the client can tell
      // its subscriptions apart.
      b.id = nextBindingId_++;
      json::object echoed = e;
      echoed["id"] = b.id;
      answered.push_back(std::move(echoed));
      channel.bindings.push_back(std::move(b));
    }
  }
  // Without a signed-in user only the phone camera's broadcast channels are open.
  if (caller.role == "anon" && (!cameraTopic(m.topic) || !channel.bindings.empty())) {
    return refuse("Unauthorized: sign in to join this channel");
  }
  channel.caller = std::move(caller);
  // Read now because the channel is moved away on the next line.
  bool listensToChanges = !channel.bindings.empty();
  // Registered before the reply, so a client that has seen "ok" is already part of the fan-out.
  service_.setChannel(this, std::move(channel));
  reply(m, "ok", json::object{{"postgres_changes", std::move(answered)}});
  if (listensToChanges) {
    send(PhoenixMessage{std::nullopt, std::nullopt, m.topic, "system",
                        json::object{{"extension", "postgres_changes"},
                                     {"status", "ok"},
                                     {"message", "Subscribed to PostgreSQL"},
                                     {"channel", channelName(m.topic)}},
                        std::nullopt});
  }
}

// Changes the caller of one channel. An empty token or one starting with "sb_" leaves it as it
// was, a token that fails verification closes the channel, and success sends no reply.
void Session::refreshToken(const PhoenixMessage& m) {
  const json::object& payload = m.payload.is_object() ? m.payload.as_object() : json::object();
  std::string token = text(payload, "access_token");
  if (token.empty() || token.rfind("sb_", 0) == 0) return;
  auto verified = callerFromToken(token, service_.jwtSecret());
  if (auto* failure = std::get_if<JwtFailure>(&verified)) {
    return closeChannel(m.topic, "Invalid token: " + failure->message);
  }
  Caller caller = std::get<Caller>(std::move(verified));
  std::optional<Channel> channel = service_.channel(this, m.topic);
  // A channel an anonymous caller could not have joined ends when its token turns anonymous.
  if (channel && caller.role == "anon" && (!cameraTopic(m.topic) || !channel->bindings.empty())) {
    return closeChannel(m.topic, "Unauthorized: sign in to join this channel");
  }
  service_.replaceCaller(this, m.topic, std::move(caller));
}

// Looks the channel up on the strand, so a second call for the same topic finds nothing and the
// client is not told twice. The copy is taken before the drop because phx_close still needs its
// join ref.
void Session::closeChannel(const std::string& topic, const std::string& reason) {
  asio::post(strand_, [self = shared_from_this(), topic, reason] {
    std::optional<Channel> channel = self->service_.channel(self.get(), topic);
    if (!channel) return;
    self->service_.dropChannel(self.get(), topic);
    self->send(PhoenixMessage{std::nullopt, std::nullopt, topic, "system",
                              json::object{{"extension", "system"},
                                           {"status", "error"},
                                           {"message", reason},
                                           {"channel", channelName(topic)}},
                              std::nullopt});
    self->send(PhoenixMessage{channel->joinRef, channel->joinRef, topic, "phx_close",
                              json::object(), std::nullopt});
  });
}

// Repeats the request's refs, by which the client matches the answer to its message.
void Session::reply(const PhoenixMessage& to, const char* status, json::value response) {
  send(PhoenixMessage{to.joinRef, to.ref, to.topic, "phx_reply",
                      json::object{{"status", status}, {"response", std::move(response)}},
                      std::nullopt});
}

// Encodes on the calling thread with this connection's serializer; sendText() and sendBinary()
// take frames that are already encoded.
void Session::send(const PhoenixMessage& message) {
  queue(encodeText(message, serializer_), false);
}

void Session::sendBinary(std::string frame) { queue(std::move(frame), true); }

void Session::sendText(std::string frame) { queue(std::move(frame), false); }

void Session::queue(std::string frame, bool binary) {
  asio::post(strand_, [self = shared_from_this(), frame = std::move(frame), binary]() mutable {
    if (self->closed_) return;
    // Counts the frame being written as well, since its size is subtracted only on completion.
    // With 10 MiB outstanding, a 7 MiB frame makes 17 MiB and closes the connection, while exactly
    // 16 MiB still passes.
    self->queuedBytes_ += frame.size();
    if (self->queuedBytes_ > kMaxQueuedBytes) {
      // The client reconnects and joins again; it is told, not silently skipped.
      self->closed_ = true;
      boost::system::error_code ec;
      // Closing the socket makes the pending read fail, so run() leaves its loop and removes the
      // session.
      beast::get_lowest_layer(self->ws_).close(ec);
      return;
    }
    self->outbox_.emplace_back(std::move(frame), binary);
    if (!self->writing_) self->write();
  });
}

// Must run on the strand with a frame queued and no write in progress, because a WebSocket stream
// allows one outstanding write.
void Session::write() {
  writing_ = true;
  // The frame stays in the deque until its write completes; emplace_back on a deque keeps
  // references to elements valid, so more frames can be queued meanwhile.
  auto& [frame, binary] = outbox_.front();
  ws_.binary(binary);
  ws_.async_write(asio::buffer(frame), [self = shared_from_this()](beast::error_code ec, size_t) {
    if (self->outbox_.empty()) return;
    self->queuedBytes_ -= self->outbox_.front().first.size();
    self->outbox_.pop_front();
    if (ec || self->closed_) {
      self->writing_ = false;
      return;
    }
    if (self->outbox_.empty()) {
      self->writing_ = false;
    } else {
      self->write();
    }
  });
}

}  // namespace rimbawan::realtime
