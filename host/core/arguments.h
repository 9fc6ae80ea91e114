#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rimbawan::host {

// Reads a command's named arguments. The first missing or wrongly typed argument is kept as an
// error that names the command and the argument, so the command fails before touching anything.
class Arguments {
 public:
  Arguments(std::string_view command, const boost::json::object& args)
      : command_(command), args_(args) {}

  std::optional<std::string_view> text(std::string_view name);
  std::optional<std::int64_t> integer(std::string_view name);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const boost::json::value* find(std::string_view name);
  void fail(std::string_view name, std::string_view problem);

  std::string command_;
  const boost::json::object& args_;
  std::string error_;
};

}  // namespace rimbawan::host
