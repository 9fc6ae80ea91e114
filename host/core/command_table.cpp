/*
 * Keeps named commands in one map and runs them for a page. Immediate handlers return their
 * result, while deferred ones receive the reply function and answer later; background commands are
 * immediate handlers wrapped as deferred ones. invoke() refuses untrusted pages first, then
 * unknown names, then arguments that are not an object, and only then dispatches.
 */
#include "host/core/command_table.h"

#include <memory>

namespace rimbawan::host {

CommandTable::CommandTable(OriginCheck trusted, Poster toBackground, Poster toMain)
    : trusted_(std::move(trusted)),
      toBackground_(std::move(toBackground)),
      toMain_(std::move(toMain)) {}

void CommandTable::add(std::string name, Handler handler) {
  // Adding a name again replaces the earlier command, whichever kind it was.
  commands_.insert_or_assign(std::move(name), std::move(handler));
}

void CommandTable::addBackground(std::string name, Handler handler) {
  addDeferred(std::move(name), [handler = std::move(handler), toBackground = toBackground_,
                                toMain = toMain_](boost::json::object args, Reply reply) {
    // A std::function task may be copied, so arguments and result sit behind shared pointers and
    // copying a task does not duplicate the JSON.
    auto shared = std::make_shared<boost::json::object>(std::move(args));
    toBackground([handler, shared, reply = std::move(reply), toMain] {
      auto result = std::make_shared<CommandResult>(handler(*shared));
      // The handler has run on the background side; only the reply is posted to the main thread.
      toMain([reply, result] { reply(*result); });
    });
  });
}

void CommandTable::addDeferred(std::string name, Deferred handler) {
  commands_.insert_or_assign(std::move(name), std::move(handler));
}

void CommandTable::invoke(std::string_view name, boost::json::value args, std::string_view pageUrl,
                          Reply reply) const {
  if (!trusted_(pageUrl)) {
    reply(CommandResult::failure("halaman ini tidak boleh memanggil perintah host"));
    return;
  }
  auto found = commands_.find(name);
  if (found == commands_.end()) {
    reply(CommandResult::failure("perintah tidak dikenal: " + std::string(name)));
    return;
  }
  if (!args.is_object()) {
    reply(CommandResult::failure(std::string(name) + ": argumen harus berupa objek"));
    return;
  }
  if (const auto* handler = std::get_if<Handler>(&found->second)) {
    reply((*handler)(args.as_object()));
    return;
  }
  // The arguments are moved in because a deferred command may still need them after invoke() has
  // returned.
  std::get<Deferred>(found->second)(std::move(args.as_object()), std::move(reply));
}

}  // namespace rimbawan::host
