// One WebSocket connection of the realtime endpoint. Reads and writes run on the connection's
// own strand; frames for it can be queued from any thread. A connection that falls too far behind
// is closed, so that one slow reader never holds up the others or grows without bound.
#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <memory>
#include <string>

#include "api_claims.h"
#include "http.h"
#include "realtime/broadcast_budget.h"
#include "realtime/phoenix_message.h"

namespace rimbawan::realtime {

class RealtimeService;

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(RealtimeService& service, boost::asio::ip::tcp::socket socket, Serializer serializer,
          Caller caller);

  void start(Request req);
  Serializer serializer() const { return serializer_; }
  // The I/O threads' executor, for work that fans out to many sessions.
  boost::asio::any_io_executor ioExecutor() const { return strand_.get_inner_executor(); }
  // Thread-safe.
  void send(const PhoenixMessage& message);
  void sendBinary(std::string frame);
  void sendText(std::string frame);
  // Thread-safe: tells the client the channel ended ("system" error, then phx_close).
  void closeChannel(const std::string& topic, const std::string& reason);

 private:
  // Holds `self` so the session lives as long as its connection.
  boost::asio::awaitable<void> run(std::shared_ptr<Session> self, Request req);
  void handle(PhoenixMessage m);
  void join(const PhoenixMessage& m);
  void refreshToken(const PhoenixMessage& m);
  void reply(const PhoenixMessage& to, const char* status, boost::json::value response);
  void queue(std::string frame, bool binary);
  void write();

  RealtimeService& service_;
  boost::asio::strand<boost::asio::any_io_executor> strand_;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> ws_;
  Serializer serializer_;
  Caller caller_;  // from the connection's API key
  std::deque<std::pair<std::string, bool>> outbox_;
  size_t queuedBytes_ = 0;
  bool writing_ = false;
  bool closed_ = false;
  long long nextBindingId_ = 1;
  BroadcastBudget budget_{200, 100};
};

}  // namespace rimbawan::realtime
