/*
 * Runs a small HTTPS server on the loopback interface that answers with responses registered by
 * path and counts the requests for each. One thread accepts connections and starts a further
 * thread for each of them, which serves requests until the connection ends. The shared state's
 * mutex guards the responses, the counters, the stop flag and the thread list. Shutdown sets the
 * flag, wakes the waiting threads, joins the accept thread and then the connection threads, all
 * before the state they use is destroyed.
 */
#include "host/core/update/tests/support/fixture_server.h"

#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "host/core/update/tests/support/test_ca.h"

namespace rimbawan::host::update::testing {
namespace {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace http = boost::beast::http;
using tcp = net::ip::tcp;

}  // namespace

struct FixtureServer::State {
  // Declared before the acceptor, which is built on it and so must be destroyed first.
  net::io_context io;
  ssl::context tls{ssl::context::tls_server};
  tcp::acceptor acceptor{io};
  unsigned short port = 0;

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, FixtureResponse, std::less<>> responses;
  std::map<std::string, int, std::less<>> counts;
  std::vector<std::thread> connections;

  // Counts the request even when no response is registered, and returns a copy, so the lock is not
  // held while the answer is sent and a later `serve` cannot change it midway.
  std::optional<FixtureResponse> lookup(const std::string& path) {
    std::lock_guard lock(mutex);
    ++counts[path];
    const auto it = responses.find(path);
    if (it == responses.end()) return std::nullopt;
    return it->second;
  }

  // Holds the connection open without sending anything until the server is being destroyed. The
  // predicate covers a stop that came before the wait began.
  void stall() {
    std::unique_lock lock(mutex);
    stopped.wait(lock, [this] { return stopping; });
  }

  void handle(tcp::socket socket) {
    // A client that went away without closing must not keep the server from stopping.
    timeval limit{5, 0};
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ssl::stream<tcp::socket> stream(std::move(socket), tls);
    boost::system::error_code ec;
    stream.handshake(ssl::stream_base::server, ec);
    if (ec) return;
    // Lives outside the loop because a read may already have taken in bytes of the next request on
    // the same connection.
    boost::beast::flat_buffer buffer;
    for (;;) {
      http::request<http::string_body> request;
      http::read(stream, buffer, request, ec);
      if (ec) return;
      const std::string path(request.target());
      const auto found = lookup(path);
      const FixtureResponse r = found.value_or(FixtureResponse{404, "tidak ada"});
      if (r.stallAfter) {
        // The header announces the full body but only the first `stallAfter` bytes follow: with a
        // body of 100 and a value of 10, the client keeps waiting for 90 more.
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(r.body.size()) + "\r\n\r\n" +
            r.body.substr(0, *r.stallAfter);
        net::write(stream, net::buffer(head), ec);
        stall();
        return;
      }
      http::response<http::string_body> response{static_cast<http::status>(r.status),
                                                 request.version()};
      if (!r.location.empty()) response.set(http::field::location, r.location);
      response.body() = r.body;
      // Either the response carries a Content-Length, or it is sent chunked and the client cannot
      // learn the size in advance.
      if (r.announceLength) {
        response.prepare_payload();
      } else {
        response.chunked(true);
      }
      response.keep_alive(request.keep_alive());
      http::write(stream, response, ec);
      if (ec || !request.keep_alive()) return;
    }
  }
};

FixtureServer::FixtureServer() : state_(std::make_unique<State>()) {
  const auto& ca = testCa();
  state_->tls.use_certificate_chain_file(ca.serverCert.string());
  state_->tls.use_private_key_file(ca.serverKey.string(), ssl::context::pem);
  // Port 0 lets the system pick a free port, which is read back once the socket is bound.
  const tcp::endpoint local(net::ip::make_address("127.0.0.1"), 0);
  state_->acceptor.open(local.protocol());
  state_->acceptor.bind(local);
  state_->acceptor.listen();
  state_->port = state_->acceptor.local_endpoint().port();
  // Started last, because the thread uses the acceptor, the TLS settings and the port set up
  // above.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

FixtureServer::~FixtureServer() {
  {
    // The flag is changed under the mutex so that a stalled connection cannot check it, miss the
    // notification and then wait forever.
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  // Wakes the blocking accept so the loop sees the stop.
  boost::system::error_code ignored;
  tcp::socket wake(state_->io);
  wake.connect({net::ip::make_address("127.0.0.1"), state_->port}, ignored);
  // The accept thread is the one that adds to `connections`, so it must have ended before the list
  // is walked without the lock.
  acceptor_.join();
  for (auto& t : state_->connections) t.join();
}

void FixtureServer::acceptLoop() {
  for (;;) {
    boost::system::error_code ec;
    tcp::socket socket(state_->io);
    state_->acceptor.accept(socket, ec);
    // Taken after the blocking accept, so waiting for a client does not lock out `serve` or
    // `requests`. It is held while the thread is added, so the stop flag and the list are handled
    // together.
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) return;
    if (ec) continue;
    state_->connections.emplace_back(
        [s = state_.get(), sock = std::move(socket)]() mutable { s->handle(std::move(sock)); });
  }
}

// Replaces an earlier response for the same path. The path must equal the whole request target,
// including a query string if there is one.
void FixtureServer::serve(const std::string& path, FixtureResponse response) {
  std::lock_guard lock(state_->mutex);
  state_->responses[path] = std::move(response);
}

std::string FixtureServer::url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

// Gives 0 for a path that was not requested. A request is counted when it has been read, before
// its answer is sent.
int FixtureServer::requests(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  const auto it = state_->counts.find(path);
  return it == state_->counts.end() ? 0 : it->second;
}

}  // namespace rimbawan::host::update::testing
