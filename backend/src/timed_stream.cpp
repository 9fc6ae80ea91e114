#include "timed_stream.h"

#include <boost/beast/core/error.hpp>
#include <cerrno>

namespace rimbawan {

TimedStream::TimedStream(tcp::socket& socket, std::chrono::milliseconds stall)
    : socket_(socket), stall_(stall) {
  // Without it a call could block before its wait is bounded.
  socket_.non_blocking(true);
}

bool TimedStream::awaitInput(std::chrono::milliseconds limit) {
  boost::system::error_code ec;
  return ready(POLLIN, Clock::now() + limit, ec);
}

TimedStream::Clock::time_point TimedStream::readEnd() const {
  auto end = Clock::now() + stall_;
  return readDeadline_ && *readDeadline_ < end ? *readDeadline_ : end;
}

bool TimedStream::ready(short events, Clock::time_point end, boost::system::error_code& ec) {
  pollfd entry{socket_.native_handle(), events, 0};
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    int got = ::poll(&entry, 1, static_cast<int>(left.count()));
    // A hang-up or an error counts as ready: the next call reports it.
    if (got > 0) return true;
    if (got < 0 && errno != EINTR) {
      ec.assign(errno, boost::system::system_category());
      return false;
    }
  }
  ec = boost::beast::error::timeout;
  return false;
}

}  // namespace rimbawan
