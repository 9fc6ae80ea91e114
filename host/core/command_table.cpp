#include "host/core/command_table.h"

#include <memory>

namespace rimbawan::host {

CommandTable::CommandTable(OriginCheck trusted, Poster toBackground, Poster toMain)
    : trusted_(std::move(trusted)),
      toBackground_(std::move(toBackground)),
      toMain_(std::move(toMain)) {}

void CommandTable::add(std::string name, Handler handler) {
  commands_.insert_or_assign(std::move(name), Entry{std::move(handler), false});
}

void CommandTable::addBackground(std::string name, Handler handler) {
  commands_.insert_or_assign(std::move(name), Entry{std::move(handler), true});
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
  const Entry& entry = found->second;
  if (!entry.background) {
    reply(entry.handler(args.as_object()));
    return;
  }
  auto shared = std::make_shared<boost::json::object>(std::move(args.as_object()));
  toBackground_([handler = entry.handler, shared, reply = std::move(reply), toMain = toMain_] {
    auto result = std::make_shared<CommandResult>(handler(*shared));
    toMain([reply, result] { reply(*result); });
  });
}

}  // namespace rimbawan::host
