#pragma once

#include <string>
#include <utility>
#include <variant>

namespace rimbawan::host {

// A value or an Indonesian error text. Errors are returned, not thrown: a failed command is an
// ordinary answer to the page.
template <class T>
class Result {
 public:
  static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result failure(std::string error) {
    return Result(std::in_place_index<1>, std::move(error));
  }

  bool ok() const { return state_.index() == 0; }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_); }

 private:
  template <std::size_t I, class V>
  Result(std::in_place_index_t<I> index, V&& v) : state_(index, std::forward<V>(v)) {}

  std::variant<T, std::string> state_;
};

// For operations whose success carries nothing.
struct Done {};

}  // namespace rimbawan::host
