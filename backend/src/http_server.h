// The HTTP listener and a router that hands each request to the module registered for the longest
// matching path prefix. Every connection gets a thread of its own that reads, answers and waits for
// the next request with blocking calls: handlers block on the database anyway, and a request that
// wakes the thread which then answers it costs no hand-off between threads. The Asio io_context,
// run by a few threads, only accepts and drives the WebSocket sessions and the closing answers
// handed over to it. Each stage of a connection has a time limit (HttpLimits), so a peer that
// stays quiet or trickles holds its thread for a bounded time only.
#pragma once

#include <boost/asio.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "config.h"
#include "cors.h"
#include "http.h"

namespace rimbawan {

using UpgradeHandler = std::function<void(boost::asio::ip::tcp::socket, Request)>;

class HttpServer {
 public:
  // Binds at once, so a port in use is reported before anything else starts.
  HttpServer(const std::string& host, uint16_t port, HttpLimits limits);
  ~HttpServer();

  uint16_t port() const { return port_; }
  // Prefix "/rest/v1" matches "/rest/v1" and "/rest/v1/…". Prefix "/" is the fallback.
  void route(std::string prefix, Handler handler);
  // A WebSocket upgrade request for exactly `path` hands its connection over to `handler`, on a
  // socket driven by the server's io_context.
  void upgrade(std::string path, UpgradeHandler handler);
  void setCors(Cors cors) { cors_ = std::move(cors); }
  // Starts `threads` workers for accepting and WebSocket sessions; returns at once.
  void start(size_t threads);
  // Stops accepting, ends every open connection once its current answer is written, and waits
  // for their threads.
  void stop();

  Response dispatch(Request& req) const;

 private:
  using tcp = boost::asio::ip::tcp;

  boost::asio::awaitable<void> acceptLoop();
  // Runs on the connection's own thread until the peer leaves, the server stops or the
  // connection is handed over to an upgrade handler.
  void serve(tcp::socket& socket);
  void forget(tcp::socket::native_handle_type handle);
  // Moves a connection onto the running io_context, for work that no thread of its own waits on.
  tcp::socket handOver(tcp::socket& socket);

  // Owns the sockets of connections served with blocking calls. It is never run: nothing
  // asynchronous is started on those sockets, so no thread needs to watch their readiness.
  // Declared before io_ so that it outlives the accept loop's coroutine frame.
  boost::asio::io_context blocking_;
  boost::asio::io_context io_;
  tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  HttpLimits limits_;
  Cors cors_{{}};
  std::vector<std::pair<std::string, Handler>> routes_;
  std::vector<std::pair<std::string, UpgradeHandler>> upgrades_;
  std::vector<std::thread> workers_;

  std::mutex connectionsMutex_;
  std::condition_variable connectionEnded_;
  // Connections whose thread still serves them; stop() shuts these down to wake their reads.
  std::unordered_set<tcp::socket::native_handle_type> open_;
  size_t running_ = 0;  // connection threads not yet finished
  bool stopping_ = false;
};

}  // namespace rimbawan
