#include "closing_answer.h"

#include <array>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <chrono>

namespace asio = boost::asio;
namespace beast = boost::beast;

namespace rimbawan {

namespace {

// Long enough for a peer to notice the answer and stop sending, short enough not to be held.
constexpr std::chrono::seconds kLinger{10};

asio::awaitable<void> answerAndDrain(beast::tcp_stream stream, Response answer, size_t drainLimit) {
  constexpr auto tuple = asio::as_tuple(asio::use_awaitable);
  stream.expires_after(kLinger);
  answer.keep_alive(false);
  answer.prepare_payload();
  auto [writeError, written] = co_await http::async_write(stream, answer, tuple);
  (void)written;
  if (writeError) co_return;
  boost::system::error_code ec;
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ec);
  std::array<char, 16 * 1024> sink;
  for (size_t drained = 0; drained < drainLimit;) {
    auto [readError, got] = co_await stream.async_read_some(asio::buffer(sink), tuple);
    if (readError) break;
    drained += got;
  }
}

}  // namespace

void closeWithAnswer(asio::ip::tcp::socket socket, Response answer, size_t drainLimit) {
  auto executor = socket.get_executor();
  asio::co_spawn(
      executor, answerAndDrain(beast::tcp_stream(std::move(socket)), std::move(answer), drainLimit),
      asio::detached);
}

}  // namespace rimbawan
