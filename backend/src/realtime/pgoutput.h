// Decoder of the built-in logical replication output (pgoutput, protocol version 1): relation
// descriptions and the inserts, updates and deletes of committed transactions, in commit order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimbawan::realtime {

struct RelationColumn {
  std::string name;
  uint32_t typeOid = 0;
  bool key = false;  // part of the replica identity
};

struct Relation {
  uint32_t oid = 0;
  std::string schema;
  std::string table;
  std::vector<RelationColumn> columns;
};

struct Cell {
  enum class Kind { Null, Unchanged, Text };
  Kind kind = Kind::Null;
  std::string text;
};
using Tuple = std::vector<Cell>;

struct Change {
  std::string type;  // INSERT, UPDATE or DELETE
  std::shared_ptr<const Relation> relation;
  std::optional<Tuple> newTuple;
  std::optional<Tuple> oldTuple;  // key or full old row, when the decoder sent one
  bool oldIsFull = false;         // the whole old row (replica identity full), not just its key
  int64_t commitMicros = 0;       // microseconds since 2000-01-01 UTC
};

class PgOutputDecoder {
 public:
  // One message of the stream. A row change comes back as a Change; everything else updates
  // the decoder's state. Throws std::runtime_error on a malformed message.
  std::optional<Change> feed(std::string_view message);

 private:
  std::map<uint32_t, std::shared_ptr<const Relation>> relations_;
  int64_t commitMicros_ = 0;
};

// "YYYY-MM-DDTHH:MM:SS.mmmZ" of a commit time.
std::string commitTimestamp(int64_t micros);

}  // namespace rimbawan::realtime
