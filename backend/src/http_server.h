// The HTTP listener: one Asio io_context run by a few threads, a coroutine per connection, and a
// router that hands each request to the module registered for the longest matching path prefix.
#pragma once

#include <boost/asio.hpp>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cors.h"
#include "http.h"

namespace rimbawan {

using UpgradeHandler = std::function<void(boost::asio::ip::tcp::socket, Request)>;

class HttpServer {
 public:
  // Binds at once, so a port in use is reported before anything else starts.
  HttpServer(const std::string& host, uint16_t port, size_t bodyLimit);
  ~HttpServer();

  uint16_t port() const { return port_; }
  // Prefix "/rest/v1" matches "/rest/v1" and "/rest/v1/…". Prefix "/" is the fallback.
  void route(std::string prefix, Handler handler);
  // A WebSocket upgrade request for exactly `path` hands its connection over to `handler`.
  void upgrade(std::string path, UpgradeHandler handler);
  void setCors(Cors cors) { cors_ = std::move(cors); }
  // Starts `threads` workers; returns at once.
  void start(size_t threads);
  void stop();

  Response dispatch(Request& req) const;

 private:
  boost::asio::awaitable<void> acceptLoop();
  boost::asio::awaitable<void> session(boost::asio::ip::tcp::socket socket);

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_ = 0;
  size_t bodyLimit_;
  Cors cors_{{}};
  std::vector<std::pair<std::string, Handler>> routes_;
  std::vector<std::pair<std::string, UpgradeHandler>> upgrades_;
  std::vector<std::thread> workers_;
};

}  // namespace rimbawan
