#include "host/core/store_lane.h"

#include <utility>

namespace rimbawan::host {
namespace {

constexpr const char* kClosed = "penyimpanan lokal: penyimpanan sudah ditutup";

}  // namespace

StoreLane::StoreLane(std::unique_ptr<LocalStore> store, CommandTable::Poster toMain)
    : store_(std::move(store)), toMain_(std::move(toMain)), thread_([this] { work(); }) {}

StoreLane::~StoreLane() { close(); }

void StoreLane::post(Job job, CommandTable::Reply reply) {
  {
    std::lock_guard lock(mutex_);
    if (!closing_) {
      queued_.push_back(Call{std::move(job), std::move(reply)});
      wake_.notify_one();
      return;
    }
  }
  toMain_([reply = std::move(reply)] { reply(CommandResult::failure(kClosed)); });
}

void StoreLane::close() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
  store_.reset();
}

void StoreLane::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !queued_.empty(); });
    if (queued_.empty()) return;  // closing, and everything queued has run
    std::vector<Call> calls = std::exchange(queued_, {});
    lock.unlock();
    std::vector<CommandResult> results = run(calls);
    std::vector<CommandTable::Reply> replies;
    replies.reserve(calls.size());
    for (Call& call : calls) replies.push_back(std::move(call.reply));
    // One main-thread task per batch, the replies in the order of their commands.
    toMain_([replies = std::move(replies), results = std::move(results)] {
      for (std::size_t i = 0; i < replies.size(); ++i) replies[i](results[i]);
    });
    lock.lock();
  }
}

std::vector<CommandResult> StoreLane::run(std::vector<Call>& calls) {
  LocalStore& store = *store_;
  std::vector<CommandResult> results;
  results.reserve(calls.size());
  // The results from `open` on were made inside the open transaction: they stand only once it
  // commits.
  std::size_t open = 0;
  auto failOpen = [&](const std::string& error) {
    for (std::size_t i = open; i < results.size(); ++i) results[i] = CommandResult::failure(error);
  };
  bool batched = store.begin().ok();
  for (Call& call : calls) {
    if (!batched) {
      // No transaction to be had (another program holds the file): each command on its own, as
      // a single statement commits.
      results.push_back(call.job(store));
      continue;
    }
    auto mark = store.savepoint();
    CommandResult result = mark.ok() ? call.job(store) : CommandResult::failure(mark.error());
    if (mark.ok() && store.inTransaction()) store.endSavepoint(result.ok());
    if (store.inTransaction()) {
      results.push_back(std::move(result));
      continue;
    }
    // SQLite rolled the whole transaction back: nothing done in it so far was kept.
    std::string error = result.ok() ? store.lastError() : result.error();
    results.push_back(std::move(result));
    failOpen(error);
    open = results.size();
    batched = store.begin().ok();
  }
  if (batched) {
    auto committed = store.commit();
    if (!committed.ok()) failOpen(committed.error());
  }
  return results;
}

}  // namespace rimbawan::host
