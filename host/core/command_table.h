#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "host/core/result.h"

namespace rimbawan::host {

using CommandResult = Result<boost::json::value>;

// Every host command, declared in one table. A command runs on the main thread, one at a time in
// the order the page sends them; on the background pool; or wherever a deferred command sends it
// (the store's own thread), with its reply brought back to the main thread. The table checks the
// calling page's origin before anything runs.
class CommandTable {
 public:
  using Handler = std::function<CommandResult(const boost::json::object& args)>;
  using Reply = std::function<void(const CommandResult&)>;
  // A command that answers later: it calls `reply` exactly once, on the main thread.
  using Deferred = std::function<void(boost::json::object args, Reply reply)>;
  using Task = std::function<void()>;
  using Poster = std::function<void(Task)>;
  using OriginCheck = std::function<bool(std::string_view pageUrl)>;

  // `toBackground` runs a task on the pool; `toMain` queues a task on the main thread.
  CommandTable(OriginCheck trusted, Poster toBackground, Poster toMain);

  void add(std::string name, Handler handler);
  void addBackground(std::string name, Handler handler);
  void addDeferred(std::string name, Deferred handler);

  // `args` is the page's argument object. `reply` is called exactly once, on the main thread (at
  // once for main-thread commands and every refusal).
  void invoke(std::string_view name, boost::json::value args, std::string_view pageUrl,
              Reply reply) const;

 private:
  OriginCheck trusted_;
  Poster toBackground_;
  Poster toMain_;
  std::map<std::string, std::variant<Handler, Deferred>, std::less<>> commands_;
};

}  // namespace rimbawan::host
