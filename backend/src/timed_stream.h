// Blocking reads and writes on a connection that give up when the peer makes no progress in time.
// Asio's own blocking calls wait without a limit (SO_RCVTIMEO does not reach them: on EAGAIN they
// poll with no timeout), so the socket is switched to non-blocking mode and every call here waits
// for readiness with poll() and the time that is left. Satisfies Beast's SyncReadStream and
// SyncWriteStream, so http::read and http::write run on it unchanged.
#pragma once

#include <poll.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/system_error.hpp>
#include <chrono>
#include <optional>

namespace rimbawan {

class TimedStream {
 public:
  using Clock = std::chrono::steady_clock;
  using tcp = boost::asio::ip::tcp;

  // Every read and write fails with beast::error::timeout once `stall` passes without a byte.
  // Switches the socket to non-blocking mode (throws if it cannot).
  TimedStream(tcp::socket& socket, std::chrono::milliseconds stall);

  // Reads also fail once `deadline` has passed, however steadily bytes arrive; nullopt lifts it.
  void readDeadline(std::optional<Clock::time_point> deadline) { readDeadline_ = deadline; }

  // Waits up to `limit` for the peer to send something or to close; false when the time ran out.
  bool awaitInput(std::chrono::milliseconds limit);

  template <class MutableBuffers>
  size_t read_some(const MutableBuffers& buffers, boost::system::error_code& ec) {
    return transfer(
        readEnd(), POLLIN, [&] { return socket_.read_some(buffers, ec); }, ec,
        boost::asio::buffer_size(buffers));
  }
  template <class ConstBuffers>
  size_t write_some(const ConstBuffers& buffers, boost::system::error_code& ec) {
    return transfer(
        Clock::now() + stall_, POLLOUT, [&] { return socket_.write_some(buffers, ec); }, ec,
        boost::asio::buffer_size(buffers));
  }
  template <class MutableBuffers>
  size_t read_some(const MutableBuffers& buffers) {
    return orThrow([&](boost::system::error_code& ec) { return read_some(buffers, ec); });
  }
  template <class ConstBuffers>
  size_t write_some(const ConstBuffers& buffers) {
    return orThrow([&](boost::system::error_code& ec) { return write_some(buffers, ec); });
  }

 private:
  Clock::time_point readEnd() const;
  // Waits until the socket is ready for `events` or `end` passes; sets ec to a timeout then.
  bool ready(short events, Clock::time_point end, boost::system::error_code& ec);

  template <class Operation>
  size_t transfer(Clock::time_point end, short events, Operation operation,
                  boost::system::error_code& ec, size_t size) {
    ec.clear();
    if (size == 0) return 0;
    for (;;) {
      size_t n = operation();
      if (ec != boost::asio::error::would_block && ec != boost::asio::error::try_again) return n;
      if (!ready(events, end, ec)) return 0;
    }
  }

  template <class Call>
  static size_t orThrow(Call call) {
    boost::system::error_code ec;
    size_t n = call(ec);
    if (ec) throw boost::system::system_error(ec);
    return n;
  }

  tcp::socket& socket_;
  std::chrono::milliseconds stall_;
  std::optional<Clock::time_point> readDeadline_;
};

}  // namespace rimbawan
