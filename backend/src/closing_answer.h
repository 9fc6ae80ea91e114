// The last answer on a connection that is being refused (a body over the limit, a request too
// slow, a server at its connection cap). The peer may still be sending, and closing with input
// unread resets the connection, which can destroy the answer before the peer reads it; so after
// the answer the rest of its input is read and dropped, up to `drainLimit` bytes and for a few
// seconds at most. Runs on the socket's io_context and returns at once: no thread waits on it.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "http.h"

namespace rimbawan {

void closeWithAnswer(boost::asio::ip::tcp::socket socket, Response answer, size_t drainLimit);

}  // namespace rimbawan
