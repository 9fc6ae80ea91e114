// Which body a read or a returned representation takes, chosen from the request's Accept header
// the way PostgREST negotiates it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rimbawan::rest {

struct MediaType {
  enum class Form { Json, Csv } form = Form::Json;
  bool single = false;      // one bare object instead of an array
  bool stripNulls = false;  // keys whose value is null are left out
  // The Content-Type of a successful answer.
  std::string contentType() const;
};

// Nullopt when none of the accepted types can be produced (406 PGRST107).
std::optional<MediaType> negotiateMediaType(std::string_view accept);

}  // namespace rimbawan::rest
