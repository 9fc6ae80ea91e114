/*
 * Accepts connections in a coroutine on io_ and serves each on a detached thread that reads,
 * dispatches and writes in a loop. open_, running_ and stopping_ are shared between these threads
 * and stop(), under connectionsMutex_. Routes, upgrades and CORS settings are read without a lock,
 * so they must be in place before start(). A connection leaves its thread early through
 * handOver(), either to a WebSocket handler or to receive a closing answer.
 */
#include "http_server.h"

#include <sys/socket.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <chrono>
#include <iostream>

#include "closing_answer.h"
#include "timed_stream.h"

namespace asio = boost::asio;
namespace beast = boost::beast;

namespace rimbawan {

namespace {

// How long stop() lets answers in progress reach their peers.
constexpr std::chrono::seconds kWriteGrace{5};
// How long the accept loop rests when the process is out of descriptors or memory: every accept
// then fails at once, and retrying without a pause would spin.
constexpr std::chrono::milliseconds kAcceptPause{100};

bool outOfResources(const boost::system::error_code& ec) {
  return ec == std::errc::too_many_files_open || ec == std::errc::too_many_files_open_in_system ||
         ec == std::errc::no_buffer_space || ec == std::errc::not_enough_memory;
}

Response errorText(http::status status, const std::string& message) {
  return jsonResponse(status, {{"code", static_cast<int>(status)}, {"message", message}});
}

}  // namespace

// Each step runs only if the one before succeeded, so ec still holds the first error when it is
// reported.
HttpServer::HttpServer(const std::string& host, uint16_t port, HttpLimits limits)
    : acceptor_(io_), limits_(limits) {
  boost::system::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (ec) throw ConfigError("alamat tidak valid: " + host);
  tcp::endpoint endpoint(address, port);
  acceptor_.open(endpoint.protocol(), ec);
  if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor_.bind(endpoint, ec);
  if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    throw ConfigError("port " + std::to_string(port) + " tidak bisa dipakai: " + ec.message());
  }
  // Read back from the socket, because port 0 lets the system choose a free one.
  port_ = acceptor_.local_endpoint().port();
}

HttpServer::~HttpServer() { stop(); }

void HttpServer::route(std::string prefix, Handler handler) {
  routes_.emplace_back(std::move(prefix), std::move(handler));
  // Longest prefix first, so "/" stays the fallback.
  std::sort(routes_.begin(), routes_.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

// The path is compared with the decoded request path as a whole; if one is registered twice, the
// first wins.
void HttpServer::upgrade(std::string path, UpgradeHandler handler) {
  upgrades_.emplace_back(std::move(path), std::move(handler));
}

// Answers preflights before any routing, then takes the first matching route. A handler's
// exception is logged and becomes a plain 500, so it neither ends the connection nor shows its
// text to the client. Errors pass through the same decoration as other answers, so CORS headers
// are added to them too.
Response HttpServer::dispatch(Request& req) const {
  if (cors_.isPreflight(req)) return cors_.preflight(req);
  Response res = [&] {
    for (const auto& [prefix, handler] : routes_) {
      // The character after the prefix must be a slash: for "/rest/v1", the path "/rest/v10" has a
      // "0" at index 8 and doesn't match.
      bool match =
          prefix == "/" || req.path == prefix ||
          (req.path.size() > prefix.size() && req.path.compare(0, prefix.size(), prefix) == 0 &&
           req.path[prefix.size()] == '/');
      if (!match) continue;
      try {
        return handler(req);
      } catch (const std::exception& e) {
        std::cerr << "rimbawan-backend: " << req.path << ": " << e.what() << std::endl;
        return errorText(http::status::internal_server_error, "Internal server error");
      }
    }
    return errorText(http::status::not_found, "Not found");
  }();
  res.set(http::field::server, "rimbawan-backend");
  cors_.decorate(req, res);
  // The length is set while the body is still there, so a HEAD answer announces the size a GET
  // would have without sending it.
  if (req.method() == http::verb::head) {
    res.prepare_payload();
    res.body().clear();
  }
  return res;
}

void HttpServer::start(size_t threads) {
  asio::co_spawn(io_, acceptLoop(), asio::detached);
  for (size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { io_.run(); });
}

// Ends the workers first and the connection threads second, so no new connection is accepted while
// the open ones are shut down. A second call, such as the destructor's after an explicit stop(),
// finds no workers and returns.
void HttpServer::stop() {
  if (workers_.empty()) return;
  asio::post(io_, [this] {
    boost::system::error_code ec;
    acceptor_.close(ec);
  });
  // Makes run() return without waiting for outstanding work, so WebSocket sessions can't hold up
  // the joins.
  io_.stop();
  for (auto& w : workers_) w.join();
  workers_.clear();
  std::unique_lock lock(connectionsMutex_);
  stopping_ = true;
  // Ends the reads that wait for a next request; an answer being prepared is still written.
  for (auto handle : open_) ::shutdown(handle, SHUT_RD);
  // Waiting releases connectionsMutex_, which the connection threads need in order to finish.
  if (!connectionEnded_.wait_for(lock, kWriteGrace, [this] { return running_ == 0; })) {
    // A peer that stopped reading must not hold the shutdown: its write fails now.
    for (auto handle : open_) ::shutdown(handle, SHUT_RDWR);
    connectionEnded_.wait(lock, [this] { return running_ == 0; });
  }
}

asio::awaitable<void> HttpServer::acceptLoop() {
  while (acceptor_.is_open()) {
    // The new socket belongs to blocking_, not to the io_ this coroutine runs on.
    auto [ec, accepted] =
        co_await acceptor_.async_accept(blocking_, asio::as_tuple(asio::use_awaitable));
    if (ec) {
      if (!acceptor_.is_open()) co_return;
      if (outOfResources(ec)) {
        asio::steady_timer pause(io_, kAcceptPause);
        co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
      }
      // Other errors concern a single connection attempt, so the loop goes on at once.
      continue;
    }
    auto socket = std::make_unique<tcp::socket>(std::move(accepted));
    socket->set_option(tcp::no_delay(true), ec);
    bool full = false;
    {
      // The check and the count share one lock. With a limit of 2 and two running threads, a third
      // connection is neither counted nor put in open_, and gets a 503 instead of a thread.
      std::lock_guard lock(connectionsMutex_);
      if (stopping_) continue;
      full = running_ >= limits_.connections;
      if (!full) {
        open_.insert(socket->native_handle());
        // Counted before the thread exists, so that stop() also waits for one that hasn't begun to
        // run.
        ++running_;
      }
    }
    if (full) {
      Response busy = errorText(http::status::service_unavailable, "Service Unavailable");
      busy.set(http::field::retry_after, "1");
      closeWithAnswer(handOver(*socket), std::move(busy), 4 * limits_.body);
      continue;
    }
    // Taken before the move, since the catch below needs it when the socket has already gone into
    // the lambda.
    auto handle = socket->native_handle();
    try {
      std::thread([this, socket = std::move(socket)]() mutable {
        try {
          serve(*socket);
        } catch (const std::exception& e) {
          std::cerr << "rimbawan-backend: connection: " << e.what() << std::endl;
        }
        // Must come before the close: the system may give a closed descriptor's number to another
        // connection, which stop() would then shut down by mistake. After a handover the erase
        // finds nothing.
        forget(socket->native_handle());
        // Closed while the server, which owns its io_context, still waits for this thread.
        socket.reset();
        std::lock_guard lock(connectionsMutex_);
        --running_;
        // Notified under the lock, so stop() can't return and let the server be destroyed while
        // this call still uses the condition variable.
        connectionEnded_.notify_all();
      }).detach();
    } catch (const std::system_error& e) {
      std::cerr << "rimbawan-backend: no thread for a connection: " << e.what() << std::endl;
      forget(handle);
      std::lock_guard lock(connectionsMutex_);
      --running_;
    }
  }
}

void HttpServer::forget(tcp::socket::native_handle_type handle) {
  std::lock_guard lock(connectionsMutex_);
  open_.erase(handle);
}

// Takes the handle out of open_ first, so stop() no longer touches it, then releases the
// descriptor and assigns it to a socket on io_. On failure the returned socket isn't open, which
// callers can test.
HttpServer::tcp::socket HttpServer::handOver(tcp::socket& socket) {
  forget(socket.native_handle());
  boost::system::error_code ec;
  auto protocol = socket.local_endpoint(ec).protocol();
  tcp::socket handed(io_);
  if (ec) return handed;
  auto handle = socket.release(ec);
  if (!ec) handed.assign(protocol, handle, ec);
  return handed;
}

void HttpServer::serve(tcp::socket& socket) {
  // Kept across requests, because a read may already take in the start of the next pipelined one.
  beast::flat_buffer buffer;
  std::string remote;
  boost::system::error_code ec;
  auto ep = socket.remote_endpoint(ec);
  if (!ec) remote = ep.address().to_string();
  TimedStream stream(socket, limits_.stall);
  for (;;) {
    // A request already read ahead needs no wait; a quiet connection is closed without a word.
    if (buffer.size() == 0 && !stream.awaitInput(limits_.idle)) break;
    // A Beast parser handles a single message, so each request needs a new one.
    http::request_parser<http::string_body> parser;
    parser.body_limit(limits_.body);
    parser.header_limit(64 * 1024);
    boost::system::error_code readError;
    // One point in time for the whole header, so bytes that trickle in don't extend it. It is
    // lifted before the body is read.
    stream.readDeadline(TimedStream::Clock::now() + limits_.header);
    http::read_header(stream, buffer, parser, readError);
    stream.readDeadline(std::nullopt);
    if (!readError) http::read(stream, buffer, parser, readError);
    if (readError == http::error::body_limit || readError == beast::error::timeout) {
      Response r =
          readError == beast::error::timeout
              ? errorText(http::status::request_timeout, "Request Timeout")
              : jsonResponse(http::status::payload_too_large, {{"code", "PGRST413"},
                                                               {"message", "Payload Too Large"},
                                                               {"details", nullptr},
                                                               {"hint", nullptr}});
      // The client may still be sending; it must see the answer instead of a reset.
      closeWithAnswer(handOver(socket), std::move(r), 4 * limits_.body);
      return;
    }
    if (readError) {
      // A peer that has gone away gets no answer; what remains is mostly malformed input, answered
      // with a 400 before closing.
      if (readError != http::error::end_of_stream && readError != asio::error::eof &&
          readError != asio::error::connection_reset &&
          readError != asio::error::operation_aborted) {
        Response r = errorText(http::status::bad_request, "Bad request");
        r.keep_alive(false);
        http::write(stream, r, ec);
      }
      break;
    }
    Request req;
    req.msg = parser.release();
    req.remote = remote;
    std::string_view target = req.msg.target();
    // For "/a?b=1" the path is "/a" and the query "b=1". Without a "?" the whole target is the
    // path and the query stays empty.
    size_t q = target.find('?');
    std::string_view rawPath = target.substr(0, q);
    if (q != std::string_view::npos) req.query = std::string(target.substr(q + 1));
    Response res;
    bool decoded = percentDecode(rawPath, req.path, false);
    // An upgrade request for a path nobody registered falls through to dispatch() like an ordinary
    // request.
    if (decoded && beast::websocket::is_upgrade(req.msg)) {
      for (auto& [path, handler] : upgrades_) {
        if (req.path != path) continue;
        // WebSocket sessions are asynchronous: their socket moves to the running io_context,
        // where the session's own time limits bound the handshake answer and the quiet spells.
        tcp::socket handed = handOver(socket);
        if (handed.is_open()) handler(std::move(handed), std::move(req));
        return;
      }
    }
    if (!decoded) {
      res = errorText(http::status::bad_request, "Bad request");
    } else {
      res = dispatch(req);
    }
    // The version goes first, because Beast decides by it how keep_alive shows in the Connection
    // header.
    res.version(req.msg.version());
    res.keep_alive(req.msg.keep_alive());
    boost::system::error_code writeError;
    http::write(stream, res, writeError);
    if (writeError || !res.keep_alive()) break;
  }
  socket.shutdown(tcp::socket::shutdown_send, ec);
}

}  // namespace rimbawan
