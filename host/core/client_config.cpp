/*
 * Produces the JSON configuration text for the web client from two given values or, failing that,
 * from a file in the data folder. Both routes end in the same serializer, so the result has the
 * same two keys whichever source was used.
 */
#include "host/core/client_config.h"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fstream>
#include <sstream>

#include "host/core/product.h"

namespace rimbawan::host {
namespace json = boost::json;
namespace {

std::string configJson(std::string_view url, std::string_view key) {
  json::object o;
  o["supabaseUrl"] = url;
  o["supabaseAnonKey"] = key;
  return json::serialize(o);
}

}  // namespace

Result<std::string> clientConfig(const std::optional<std::string>& supabaseUrl,
                                 const std::optional<std::string>& supabaseAnonKey,
                                 const std::filesystem::path& dataFolder) {
  using R = Result<std::string>;
  // The pair is taken whole: if either value is unset or empty, both come from the file and the
  // other one is ignored.
  if (supabaseUrl && !supabaseUrl->empty() && supabaseAnonKey && !supabaseAnonKey->empty()) {
    return R::success(configJson(*supabaseUrl, *supabaseAnonKey));
  }
  std::filesystem::path file = dataFolder / product::kConfigFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) return R::failure("konfigurasi tidak ada: " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  json::value v = json::parse(text.str(), ec);
  // Unparsable text and JSON that is not an object both leave this null, so the two field lookups
  // fail and share the one error below.
  const json::object* o = !ec && v.is_object() ? &v.as_object() : nullptr;
  auto field = [o](std::string_view name) -> const json::string* {
    auto* f = o ? o->if_contains(name) : nullptr;
    return f && f->is_string() ? &f->get_string() : nullptr;
  };
  auto* url = field("supabaseUrl");
  auto* key = field("supabaseAnonKey");
  if (!url || !key) return R::failure("konfigurasi tidak valid: " + file.string());
  // The text is rebuilt from the two fields, so other keys in the file do not reach the client.
  return R::success(configJson(*url, *key));
}

}  // namespace rimbawan::host
