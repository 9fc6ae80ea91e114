#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/core/command_table.h"
#include "host/core/local_store.h"

namespace rimbawan::host {

// The local store's own thread, so no commit ever waits for the disk on the main thread. Store
// commands queue here in the order the page sends them. The thread takes everything queued, runs
// it in one transaction with a savepoint per command (a failing command undoes only itself),
// commits once, and only then brings the replies to the main thread: no command answers before
// its work is on disk. While one commit waits for the disk, new commands gather for the next.
class StoreLane {
 public:
  using Job = std::function<CommandResult(LocalStore&)>;

  // `toMain` queues a task on the main thread.
  StoreLane(std::unique_ptr<LocalStore> store, CommandTable::Poster toMain);
  // Closes the lane.
  ~StoreLane();
  StoreLane(const StoreLane&) = delete;
  StoreLane& operator=(const StoreLane&) = delete;

  // `reply` is called exactly once, on the main thread.
  void post(Job job, CommandTable::Reply reply);

  // Runs and commits everything queued, then closes the store. Commands posted later fail.
  void close();

 private:
  struct Call {
    Job job;
    CommandTable::Reply reply;
  };

  void work();
  std::vector<CommandResult> run(std::vector<Call>& calls);

  std::unique_ptr<LocalStore> store_;
  CommandTable::Poster toMain_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Call> queued_;
  bool closing_ = false;
  std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace rimbawan::host
