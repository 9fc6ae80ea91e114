// The stream of committed row changes of the publication supabase_realtime, read by logical
// decoding on a replication connection of its own. The slot is temporary: it lives as long as
// the connection, and is in place before the constructor returns, so every change committed
// after that is delivered, in commit order, to the callback (on the stream's own thread).
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "realtime/pgoutput.h"

namespace rimbawan::realtime {

class ChangeStream {
 public:
  using OnChange = std::function<void(Change)>;
  // Called when the connection was lost and re-made: changes in between are not known.
  using OnGap = std::function<void()>;

  ChangeStream(std::string conninfo, OnChange onChange, OnGap onGap);
  ~ChangeStream();
  ChangeStream(const ChangeStream&) = delete;
  ChangeStream& operator=(const ChangeStream&) = delete;

 private:
  struct Connection;
  std::unique_ptr<Connection> connect();
  void run(std::unique_ptr<Connection> first);
  // Reads until the connection fails or stop is asked.
  void stream(Connection& c);

  std::string conninfo_;
  OnChange onChange_;
  OnGap onGap_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace rimbawan::realtime
