// The main link's record codec against libprotobuf on the same data: a table of 100 rows, each an int, a
// long, an id, two texts and a nested record of three ints; decode and encode. Decode runs as the link
// runs it (reading the frame body in place), and with a copy of the body first; libprotobuf parses into a
// fresh message and into one reused from the last parse. Every decoder's result is checked against the
// source table before timing; a mismatch fails the benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codec_bench.pb.h"
#include "foundation/ByteBuffer.h"
#include "net/Bean.h"
// The leaderboard's rank list.
#include "protocol/rank/RankMessages.h"

namespace {

// Fields hands the members to whatever visitor V it gets, each under a text name, so one list can
// serve both directions. A member left out here is invisible to every visitor, and the round trip
// would then lose it.
struct Triple : BeanOf<Triple> {
    std::int32_t a = 0, b = 0, c = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("a", a);
        v.Int("b", b);
        v.Int("c", c);
    }
};

struct Row : BeanOf<Row> {
    std::int32_t number = 0;
    std::int64_t amount = 0;
    std::int64_t id = 0;
    std::string name;
    std::string note;
    // Starts out null and is filled separately from the row. A decoded row may therefore lack its
    // triple, and CodecBenchSame tests for that before it reads through the pointer.
    std::shared_ptr<Triple> triple;
    template <class V>
    void Fields(V& v) {
        v.Int("number", number);
        v.Long("amount", amount);
        v.Id("id", id);
        v.String("name", name);
        v.String("note", note);
        v.Bean("triple", triple);
    }
};

// Declares neither WriteBuff nor ReadBuff: the benchmarks below call the ones inherited from
// BeanOf on it.
struct Table : BeanOf<Table> {
    std::vector<std::shared_ptr<Row>> rows;
    template <class V>
    void Fields(V& v) {
        v.List("rows", rows);
    }
};

// Also the item count per iteration, so the reported items per second are rows per second, not
// tables.
constexpr int kRows = 100;

// Takes no input and uses no randomness, so every benchmark that calls it works on equal data and
// the byte counts can be compared between runs.
Table MakeTable() {
    Table t;
    for (int i = 0; i < kRows; ++i) {
        auto r = std::make_shared<Row>();
        // Runs from 0 to 99 * 37 = 3663, so the rows mix values of different magnitude.
        r->number = i * 37;
        r->amount = 1000000LL * i;
        // The top byte is 1 and the low bytes hold i, so the id needs 57 bits and a decoder that
        // cut it to 32 bits would fail the comparison.
        r->id = 0x0100000000000000LL + i;
        r->name = "player-" + std::to_string(i);
        // The note is 33 characters for i = 0 and 34 from i = 10 on, too long for the short-string
        // buffer of the common standard libraries, while the 8 or 9 characters of the name fit in
        // it. Decoding thus meets both kinds of string.
        r->note = "a note of row " + std::to_string(i) + " for the benchmark";
        r->triple = std::make_shared<Triple>();
        r->triple->a = i;
        // Zero for row 0 and negative for the others, down to -99, so sign handling is part of the
        // test; c, at 300 to 399, does not fit in one byte.
        r->triple->b = -i;
        r->triple->c = 300 + i;
        t.rows.push_back(std::move(r));
    }
    return t;
}

// Copies the same table into the generated message, so both codecs carry equal values. It
// dereferences each row and its triple without a test, so the table must come complete, as
// MakeTable builds it.
codecbench::Table MakeProto(const Table& t) {
    codecbench::Table p;
    for (const auto& r : t.rows) {
        codecbench::Row* row = p.add_rows();
        row->set_number(r->number);
        row->set_amount(r->amount);
        // The message takes the id unsigned. The cast keeps the bit pattern, and CodecBenchSame
        // applies the same cast before it compares.
        row->set_id(static_cast<std::uint64_t>(r->id));
        row->set_name(r->name);
        row->set_note(r->note);
        // mutable_triple creates the nested message and marks it present, even if the values
        // stored in it were all zero.
        codecbench::Triple* triple = row->mutable_triple();
        triple->set_a(r->triple->a);
        triple->set_b(r->triple->b);
        triple->set_c(r->triple->c);
    }
    return p;
}

void BM_BeanEncode(benchmark::State& state) {
    const Table t = MakeTable();
    for (auto _ : state) {
        // Made anew in each iteration, so its construction, growth and destruction belong to the
        // measured time. BM_ProtobufEncode below keeps one output vector instead.
        ByteBuffer buf(1024);
        t.WriteBuff(buf);
        benchmark::DoNotOptimize(buf.Position());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Whether `read` holds what `source` holds, field by field.
bool CodecBenchSame(const Table& source, const Table& read) {
    // Has to come first: the loop indexes read.rows by the positions of the source and would run
    // past the end of a shorter list.
    if (read.rows.size() != source.rows.size()) return false;
    for (std::size_t i = 0; i < source.rows.size(); ++i) {
        const Row& a = *source.rows[i];
        const Row* b = read.rows[i].get();
        // A null row or triple in the decoded table counts as a difference and does not crash the
        // check. The source side needs no such test, since MakeTable fills both.
        if (!b || !b->triple) return false;
        if (a.number != b->number || a.amount != b->amount || a.id != b->id || a.name != b->name ||
            a.note != b->note || a.triple->a != b->triple->a || a.triple->b != b->triple->b ||
            a.triple->c != b->triple->c) {
            return false;
        }
    }
    return true;
}

bool CodecBenchSame(const Table& source, const codecbench::Table& read) {
    if (read.rows_size() != static_cast<int>(source.rows.size())) return false;
    for (int i = 0; i < read.rows_size(); ++i) {
        const Row& a = *source.rows[static_cast<std::size_t>(i)];
        const codecbench::Row& b = read.rows(i);
        // b.triple() yields a default message of zeros when the field was absent. That still shows
        // as a difference, because c in the source is at least 300.
        if (a.number != b.number() || a.amount != b.amount() || static_cast<std::uint64_t>(a.id) != b.id() ||
            a.name != b.name() || a.note != b.note() || a.triple->a != b.triple().a() ||
            a.triple->b != b.triple().b() || a.triple->c != b.triple().c()) {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> EncodedTable(const Table& t) {
    ByteBuffer encoded(1024);
    t.WriteBuff(encoded);
    // Switches the buffer from writing to reading. It must stand between WriteBuff and Unread,
    // which then covers the bytes just written.
    encoded.Flip();
    // Copied out because the buffer dies with this function, while the decoders read the bytes
    // afterwards.
    return std::vector<std::uint8_t>(encoded.Unread().begin(), encoded.Unread().end());
}

// Decodes as the link does: the buffer reads the received body where it lies.
void BeanDecodeInPlace(const std::vector<std::uint8_t>& bytes, Table& read) {
    // The view borrows the caller's bytes, so the vector must outlive buf; here buf ends with the
    // function.
    ByteBuffer buf = ByteBuffer::WrapView(bytes);
    read.ReadBuff(buf);
}

// Decodes from a copy of the body, as the link did before it read bodies in place.
void BeanDecodeCopied(const std::vector<std::uint8_t>& bytes, Table& read) {
    ByteBuffer buf = ByteBuffer::Wrap(bytes);
    read.ReadBuff(buf);
}

// The decode function is a template argument, so both ways share one timing body and the call
// target is fixed at compile time, with no function pointer loaded in the loop.
template <void (*Decode)(const std::vector<std::uint8_t>&, Table&)>
void BM_BeanDecode(benchmark::State& state) {
    const Table t = MakeTable();
    const std::vector<std::uint8_t> bytes = EncodedTable(t);
    {
        // Lives in its own block, so the checked table is freed before timing starts.
        Table check;
        Decode(bytes, check);
        if (!CodecBenchSame(t, check)) {
            // SkipWithError marks the run as failed but does not leave the function; the return
            // keeps the loop from running.
            state.SkipWithError("the decoded table differs from the source");
            return;
        }
    }
    for (auto _ : state) {
        // A fresh table per iteration puts the building and freeing of its 100 rows inside the
        // measured time, as in the "fresh" case of BM_ProtobufDecode.
        Table read;
        Decode(bytes, read);
        benchmark::DoNotOptimize(read.rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // A plain counter, not a rate: the encoded size, to be set beside the one BM_ProtobufDecode
    // reports.
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_ProtobufEncode(benchmark::State& state) {
    const codecbench::Table p = MakeProto(MakeTable());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // The message does not change, so from the second iteration on the size is the same and
        // resize neither allocates nor fills.
        out.resize(p.ByteSizeLong());
        p.SerializeToArray(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Argument 0: a fresh message per parse; 1: one message reused (libprotobuf keeps its rows and texts).
void BM_ProtobufDecode(benchmark::State& state) {
    const Table t = MakeTable();
    const std::string bytes = MakeProto(t).SerializeAsString();
    const bool reuse = state.range(0) != 0;
    codecbench::Table reused;
    {
        codecbench::Table check;
        // The comparison runs only after a successful parse; a failed parse is reported the same
        // way as a wrong value.
        if (!check.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !CodecBenchSame(t, check)) {
            state.SkipWithError("the parsed message differs from the source");
            return;
        }
    }
    for (auto _ : state) {
        if (reuse) {
            // ParseFromArray clears the message before it reads, so rows do not pile up: there are
            // 100 after each parse, not 200 after the second.
            reused.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            benchmark::DoNotOptimize(reused.rows_size());
        } else {
            codecbench::Table read;
            read.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            benchmark::DoNotOptimize(read.rows_size());
        }
    }
    state.SetLabel(reuse ? "reused" : "fresh");
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_BeanEncode);
BENCHMARK(BM_ProtobufEncode);
// Name replaces the template expression in the report, so the two decode variants line up as
// in_place and copied.
BENCHMARK(BM_BeanDecode<BeanDecodeInPlace>)->Name("BM_BeanDecode/in_place");
BENCHMARK(BM_BeanDecode<BeanDecodeCopied>)->Name("BM_BeanDecode/copied");
BENCHMARK(BM_ProtobufDecode)->Arg(0)->Arg(1);

}  // namespace

// ---- The leaderboard's rank list (ResRanksMessage): 100 RankInfo rows, each with a nested ShowInfo ----

namespace {

constexpr int kRankRows = 100;

// Leaves RankStart, and Online and Extend of the faces, at their defaults. MakeRankProto copies
// these too, so both encodings describe the same list.
ResRanksMessage MakeRankList() {
    ResRanksMessage m;
    m.RankType(1);
    m.RankEnd(kRankRows - 1);
    m.RankCount(5000);
    // A negative value in the header, as Parameter3 is in the rows after the first, so signed
    // fields are exercised at both levels.
    m.MyIndex(-1);
    std::vector<std::shared_ptr<RankInfo>> rows;
    for (int i = 0; i < kRankRows; ++i) {
        auto face = std::make_shared<ShowInfo>();
        face->Name("player-" + std::to_string(i));
        face->Country(i % 7);
        face->Level(30 + i % 20);
        face->Head(1000 + i);
        face->DuanGrade(i % 25);
        face->GuildId(0x0100000000000000LL + i);
        face->GuildIcon(i % 12);
        face->GuildLevel(1 + i % 5);
        face->GuildName("guild of row " + std::to_string(i) + " on the board");
        face->LastActiveTime(1700000000LL + i);
        auto row = std::make_shared<RankInfo>();
        row->PlayerId(0x0200000000000000LL + i);
        // Hands over the pointer and leaves face empty, so the setters on face have to come before
        // this line.
        row->ShowInfo(std::move(face));
        // Falls by 1000 per row, from 5,000,000 for the first to 4,901,000 for the last.
        row->Parameter1(5000000LL - 1000 * i);
        row->Parameter2(i);
        row->Parameter3(-i);
        rows.push_back(std::move(row));
    }
    m.Ranks(std::move(rows));
    return m;
}

// Serves both as the input of the protobuf benchmarks and as the common form in which RankListSame
// compares lists. Each row and its ShowInfo must be non-null, because they are dereferenced here.
codecbench::RankList MakeRankProto(const ResRanksMessage& m) {
    codecbench::RankList p;
    p.set_ranktype(m.RankType());
    p.set_rankstart(m.RankStart());
    p.set_rankend(m.RankEnd());
    p.set_rankcount(m.RankCount());
    p.set_myindex(m.MyIndex());
    for (const auto& r : m.Ranks()) {
        codecbench::RankRow* row = p.add_ranks();
        row->set_playerid(static_cast<std::uint64_t>(r->PlayerId()));
        row->set_parameter1(r->Parameter1());
        row->set_parameter2(r->Parameter2());
        row->set_parameter3(r->Parameter3());
        const ShowInfo& f = *r->ShowInfo();
        codecbench::RankShowInfo* face = row->mutable_showinfo();
        face->set_name(f.Name());
        face->set_country(f.Country());
        face->set_level(f.Level());
        face->set_head(f.Head());
        face->set_duangrade(f.DuanGrade());
        face->set_online(f.Online());
        face->set_guildid(static_cast<std::uint64_t>(f.GuildId()));
        face->set_guildicon(f.GuildIcon());
        face->set_guildlevel(f.GuildLevel());
        face->set_guildname(f.GuildName());
        face->set_extend(f.Extend());
        face->set_lastactivetime(f.LastActiveTime());
    }
    return p;
}

// Whether the decoded list holds what the source holds: the field-by-field comparison of the two proto
// forms, the decoded codec list being turned into one first.
bool RankListSame(const ResRanksMessage& source, const ResRanksMessage& read) {
    // Must run before the conversion below, since MakeRankProto would dereference a null row or
    // face.
    for (const auto& r : read.Ranks()) {
        if (!r || !r->ShowInfo()) return false;
    }
    // Both messages are written by the same generated code in one process, so equal fields give
    // equal bytes. A lost or added row changes the bytes too, which makes a separate count check
    // unnecessary.
    return MakeRankProto(source).SerializeAsString() == MakeRankProto(read).SerializeAsString();
}

// The parsed message is serialized again and not compared with the received bytes, so what is
// tested is the content libprotobuf holds after parsing.
bool RankListSame(const ResRanksMessage& source, const codecbench::RankList& read) {
    return MakeRankProto(source).SerializeAsString() == read.SerializeAsString();
}

void BM_RanksBeanEncode(benchmark::State& state) {
    const ResRanksMessage m = MakeRankList();
    for (auto _ : state) {
        ByteBuffer buf(1024);
        m.WriteBuff(buf);
        benchmark::DoNotOptimize(buf.Position());
    }
    state.SetItemsProcessed(state.iterations() * kRankRows);
}

void BM_RanksBeanDecode(benchmark::State& state) {
    const ResRanksMessage m = MakeRankList();
    ByteBuffer encoded(1024);
    m.WriteBuff(encoded);
    // Needed before Unread, as in EncodedTable: the buffer has just been written and is now to be
    // read.
    encoded.Flip();
    const std::vector<std::uint8_t> bytes(encoded.Unread().begin(), encoded.Unread().end());
    {
        ResRanksMessage check;
        ByteBuffer buf = ByteBuffer::WrapView(bytes);
        check.ReadBuff(buf);
        // Besides equal content, the decoder must have consumed the whole body; leftover bytes
        // would mean that writer and reader disagree on the layout.
        if (buf.Remain() != 0 || !RankListSame(m, check)) {
            state.SkipWithError("the decoded rank list differs from the source");
            return;
        }
    }
    for (auto _ : state) {
        ResRanksMessage read;
        // A new view per iteration starts reading at the front again; the bytes themselves are
        // shared by all iterations.
        ByteBuffer buf = ByteBuffer::WrapView(bytes);
        read.ReadBuff(buf);
        benchmark::DoNotOptimize(read.Ranks().size());
    }
    state.SetItemsProcessed(state.iterations() * kRankRows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_RanksProtobufEncode(benchmark::State& state) {
    const codecbench::RankList p = MakeRankProto(MakeRankList());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        // The vector keeps its storage between iterations, so after the first one the loop
        // measures sizing and serializing, not allocation.
        out.resize(p.ByteSizeLong());
        p.SerializeToArray(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRankRows);
}

void BM_RanksProtobufDecode(benchmark::State& state) {
    const ResRanksMessage m = MakeRankList();
    const std::string bytes = MakeRankProto(m).SerializeAsString();
    {
        codecbench::RankList check;
        if (!check.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || !RankListSame(m, check)) {
            state.SkipWithError("the parsed rank list differs from the source");
            return;
        }
    }
    for (auto _ : state) {
        // Built anew each time, to match BM_RanksBeanDecode; there is no reused variant for the
        // rank list.
        codecbench::RankList read;
        read.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(read.ranks_size());
    }
    state.SetItemsProcessed(state.iterations() * kRankRows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_RanksBeanEncode);
BENCHMARK(BM_RanksProtobufEncode);
BENCHMARK(BM_RanksBeanDecode);
BENCHMARK(BM_RanksProtobufDecode);

}  // namespace

BENCHMARK_MAIN();
