#pragma once

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <functional>
#include <string_view>
#include <vector>

#include "host/core/result.h"
#include "host/core/update/update_service.h"

namespace rimbawan::host::update {

// One host command of the update service, for the host's command table. None takes arguments.
struct UpdateCommand {
  std::string_view name;
  // Runs on the background pool; the others run on the main thread.
  bool background;
  std::function<Result<boost::json::value>(const boost::json::object& args)> run;
};

// `status_pembaruan`, `cek_pembaruan` (background) and `pasang_pembaruan`.
std::vector<UpdateCommand> updateCommands(UpdateService& service);

}  // namespace rimbawan::host::update
