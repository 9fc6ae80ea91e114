/*
 * Turns raw pgoutput messages into Change records and formats their commit times. The decoder
 * walks one message at a time with a bounds-checked Reader and keeps two things between calls: the
 * latest description of each relation and the commit time from the last begin message. Messages
 * must be fed in stream order, because a row change carries only a relation id and takes the rest
 * from that state.
 */
#include "realtime/pgoutput.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace rimbawan::realtime {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  uint8_t byte() {
    need(1);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  // Big-endian, as are the other integers: the bytes 0, 0, 64, 0 give 16384.
  uint32_t u32() {
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(data_[pos_++]);
    return v;
  }
  uint16_t u16() {
    need(2);
    uint16_t v = static_cast<uint16_t>((static_cast<uint8_t>(data_[pos_]) << 8) |
                                       static_cast<uint8_t>(data_[pos_ + 1]));
    pos_ += 2;
    return v;
  }
  int64_t i64() {
    need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<uint8_t>(data_[pos_++]);
    return static_cast<int64_t>(v);
  }
  std::string cstring() {
    size_t end = data_.find('\0', pos_);
    if (end == std::string_view::npos) throw std::runtime_error("pgoutput: unterminated string");
    std::string s(data_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return s;
  }
  std::string bytes(size_t n) {
    need(n);
    std::string s(data_.substr(pos_, n));
    pos_ += n;
    return s;
  }

 private:
  // The subtraction cannot wrap, because pos_ never passes the end of data_.
  void need(size_t n) const {
    if (data_.size() - pos_ < n) throw std::runtime_error("pgoutput: truncated message");
  }
  std::string_view data_;
  size_t pos_ = 0;
};

Tuple readTuple(Reader& r) {
  uint16_t n = r.u16();
  Tuple t(n);
  for (auto& cell : t) {
    uint8_t kind = r.byte();
    if (kind == 'n') {
      cell.kind = Cell::Kind::Null;
    } else if (kind == 'u') {
      // No value follows this mark or the null one, so text stays empty and kind must be looked at
      // first.
      cell.kind = Cell::Kind::Unchanged;
    } else if (kind == 't') {
      cell.kind = Cell::Kind::Text;
      cell.text = r.bytes(r.u32());
    } else {
      throw std::runtime_error("pgoutput: unknown column kind");
    }
  }
  return t;
}

}  // namespace

std::optional<Change> PgOutputDecoder::feed(std::string_view message) {
  Reader r(message);
  uint8_t tag = r.byte();
  switch (tag) {
    case 'B': {
      r.i64();  // final LSN
      // Kept for each row change up to the next begin message.
      commitMicros_ = r.i64();
      return std::nullopt;
    }
    case 'R': {
      auto rel = std::make_shared<Relation>();
      rel->oid = r.u32();
      rel->schema = r.cstring();
      rel->table = r.cstring();
      r.byte();  // replica identity setting
      uint16_t n = r.u16();
      for (uint16_t i = 0; i < n; ++i) {
        RelationColumn c;
        c.key = (r.byte() & 1) != 0;
        c.name = r.cstring();
        c.typeOid = r.u32();
        r.u32();  // type modifier
        rel->columns.push_back(std::move(c));
      }
      // A repeated description replaces the entry, while changes already handed out keep the one
      // they were decoded with through their shared_ptr.
      relations_[rel->oid] = std::move(rel);
      return std::nullopt;
    }
    case 'I':
    case 'U':
    case 'D': {
      Change c;
      c.type = tag == 'I' ? "INSERT" : (tag == 'U' ? "UPDATE" : "DELETE");
      auto it = relations_.find(r.u32());
      if (it == relations_.end()) throw std::runtime_error("pgoutput: change before relation");
      c.relation = it->second;
      c.commitMicros = commitMicros_;
      uint8_t part = r.byte();
      // The old row, when sent, comes first. An update then has another mark for its new row; a
      // delete ends here, so part must not be read again.
      if (part == 'K' || part == 'O') {
        c.oldTuple = readTuple(r);
        c.oldIsFull = part == 'O';
        if (tag == 'U') part = r.byte();
      }
      if (part == 'N') c.newTuple = readTuple(r);
      // Callers may rely on this: inserts and updates have newTuple, deletes have oldTuple.
      if ((tag != 'D' && !c.newTuple) || (tag == 'D' && !c.oldTuple)) {
        throw std::runtime_error("pgoutput: change without its row");
      }
      return c;
    }
    default:
      // Commit, origin, type, truncate and logical messages carry nothing subscribers get.
      return std::nullopt;
  }
}

std::string commitTimestamp(int64_t micros) {
  constexpr int64_t kEpochOffset = 946684800;  // 2000-01-01 in Unix seconds
  int64_t seconds = micros / 1000000 + kEpochOffset;
  int millis = static_cast<int>((micros % 1000000) / 1000);
  // Division truncates toward zero, so times before 2000 need a borrow: -1500000 gives -1 s and
  // -500 ms, which becomes -2 s and 500 ms, or 23:59:58.500.
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
  return buf;
}

}  // namespace rimbawan::realtime
