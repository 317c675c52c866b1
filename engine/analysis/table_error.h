#pragma once
// The outcome of loading one table: the table, or what is wrong with it.
// Loading never indexes outside its input; a table that fails its checks is
// refused as a whole, so a caller either has a sound table or an error text.
#include <optional>
#include <string>
#include <utility>

namespace qvt::engine {

struct TableError {
  std::string table;  // resource or file name
  std::string what;   // first fault found, with the line or record number
};

template <typename T>
class Loaded {
 public:
  Loaded(T value) : value_(std::move(value)) {}
  Loaded(TableError error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T&& take() { return std::move(*value_); }
  const TableError& error() const { return error_; }

 private:
  std::optional<T> value_;
  TableError error_;
};

}  // namespace qvt::engine
