/*
 * Checks the decoder against messages built by hand, byte by byte. The Bytes builder writes the
 * big-endian wire form, and relation() supplies the table description that has to be fed before
 * row changes can be decoded. The tests cover a whole transaction, broken input and the formatting
 * of commit times.
 */
#include "realtime/pgoutput.h"

#include <gtest/gtest.h>

namespace rimbawan::realtime {
namespace {

struct Bytes {
  std::string s;
  // Each method returns the builder, so that a message reads in wire order as one chain.
  Bytes& tag(char c) { return s.push_back(c), *this; }
  Bytes& u8(uint8_t v) { return s.push_back(static_cast<char>(v)), *this; }
  Bytes& u16(uint16_t v) { return u8(v >> 8).u8(v & 0xff); }
  Bytes& u32(uint32_t v) { return u16(v >> 16).u16(v & 0xffff); }
  Bytes& i64(int64_t v) { return u32(static_cast<uint64_t>(v) >> 32).u32(v & 0xffffffff); }
  Bytes& str(const std::string& v) { return s.append(v).push_back('\0'), *this; }
  // A text cell is its mark, a four-byte length and the bytes, without the terminator that str
  // adds.
  Bytes& text(const std::string& v) { return tag('t').u32(v.size()), s.append(v), *this; }
};

// Three columns, of which only the first has the key flag set.
std::string relation() {
  return Bytes{}
      .tag('R')
      .u32(16384)
      .str("public")
      .str("kas")
      .u8('d')
      .u16(3)
      .u8(1)
      .str("id")
      .u32(25)
      .u32(-1)
      .u8(0)
      .str("data")
      .u32(3802)
      .u32(-1)
      .u8(0)
      .str("catatan")
      .u32(25)
      .u32(-1)
      .s;
}

TEST(PgOutput, DecodesRowChangesOfCommittedTransactions) {
  PgOutputDecoder d;
  // The time given here must turn up in the insert below, which carries none itself.
  EXPECT_FALSE(d.feed(Bytes{}.tag('B').i64(100).i64(1'000'000).u32(7).s));
  EXPECT_FALSE(d.feed(relation()));

  auto ins = d.feed(Bytes{}.tag('I').u32(16384).tag('N').u16(3).text("k1").text("{}").tag('n').s);
  ASSERT_TRUE(ins);
  EXPECT_EQ(ins->type, "INSERT");
  EXPECT_EQ(ins->relation->table, "kas");
  EXPECT_TRUE(ins->relation->columns[0].key);
  EXPECT_EQ(ins->commitMicros, 1'000'000);
  EXPECT_EQ((*ins->newTuple)[0].text, "k1");
  EXPECT_EQ((*ins->newTuple)[2].kind, Cell::Kind::Null);
  EXPECT_FALSE(ins->oldTuple);

  // An update that leaves a large value alone marks it unchanged.
  auto upd = d.feed(Bytes{}.tag('U').u32(16384).tag('N').u16(3).text("k1").tag('u').text("x").s);
  ASSERT_TRUE(upd);
  EXPECT_EQ((*upd->newTuple)[1].kind, Cell::Kind::Unchanged);

  // With a key-only old row, the columns outside the key arrive as nulls.
  auto del = d.feed(Bytes{}.tag('D').u32(16384).tag('K').u16(3).text("k1").tag('n').tag('n').s);
  ASSERT_TRUE(del);
  EXPECT_EQ(del->type, "DELETE");
  EXPECT_FALSE(del->oldIsFull);
  EXPECT_EQ((*del->oldTuple)[0].text, "k1");

  EXPECT_FALSE(d.feed(Bytes{}.tag('C').u8(0).i64(1).i64(2).i64(3).s));
}

TEST(PgOutput, RefusesBrokenMessages) {
  PgOutputDecoder d;
  EXPECT_THROW(d.feed(Bytes{}.tag('I').u32(1).tag('N').u16(0).s),
               std::runtime_error);  // unknown relation
  d.feed(relation());
  // The cell announces 50 bytes and the message ends right after the length.
  EXPECT_THROW(d.feed(Bytes{}.tag('I').u32(16384).tag('N').u16(1).tag('t').u32(50).s),
               std::runtime_error);  // value cut short
  EXPECT_THROW(d.feed(Bytes{}.tag('I').u32(16384).tag('N').u16(1).tag('z').s), std::runtime_error);
}

TEST(PgOutput, FormatsCommitTimes) {
  EXPECT_EQ(commitTimestamp(0), "2000-01-01T00:00:00.000Z");
  // 851212800 whole seconds give the date; of the remaining 123456 microseconds, 123 ms are kept
  // and the rest is cut off.
  EXPECT_EQ(commitTimestamp(851'212'800'123'456), "2026-12-22T00:00:00.123Z");
}

}  // namespace
}  // namespace rimbawan::realtime
