// The main link's record codec against libprotobuf on the same data: a table of 100 rows, each an int, a
// long, an id, two texts and a nested record of three ints; decode and encode.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codec_bench.pb.h"
#include "foundation/ByteBuffer.h"
#include "net/Bean.h"

namespace {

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

struct Table : BeanOf<Table> {
    std::vector<std::shared_ptr<Row>> rows;
    template <class V>
    void Fields(V& v) {
        v.List("rows", rows);
    }
};

constexpr int kRows = 100;

Table MakeTable() {
    Table t;
    for (int i = 0; i < kRows; ++i) {
        auto r = std::make_shared<Row>();
        r->number = i * 37;
        r->amount = 1000000LL * i;
        r->id = 0x0100000000000000LL + i;
        r->name = "player-" + std::to_string(i);
        r->note = "a note of row " + std::to_string(i) + " for the benchmark";
        r->triple = std::make_shared<Triple>();
        r->triple->a = i;
        r->triple->b = -i;
        r->triple->c = 300 + i;
        t.rows.push_back(std::move(r));
    }
    return t;
}

codecbench::Table MakeProto(const Table& t) {
    codecbench::Table p;
    for (const auto& r : t.rows) {
        codecbench::Row* row = p.add_rows();
        row->set_number(r->number);
        row->set_amount(r->amount);
        row->set_id(static_cast<std::uint64_t>(r->id));
        row->set_name(r->name);
        row->set_note(r->note);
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
        ByteBuffer buf(1024);
        t.WriteBuff(buf);
        benchmark::DoNotOptimize(buf.Position());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BeanDecode(benchmark::State& state) {
    const Table t = MakeTable();
    ByteBuffer encoded(1024);
    t.WriteBuff(encoded);
    encoded.Flip();
    const std::vector<std::uint8_t> bytes(encoded.Unread().begin(), encoded.Unread().end());
    for (auto _ : state) {
        ByteBuffer buf = ByteBuffer::Wrap(bytes);
        Table read;
        read.ReadBuff(buf);
        benchmark::DoNotOptimize(read.rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_ProtobufEncode(benchmark::State& state) {
    const codecbench::Table p = MakeProto(MakeTable());
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out.resize(p.ByteSizeLong());
        p.SerializeToArray(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ProtobufDecode(benchmark::State& state) {
    const std::string bytes = MakeProto(MakeTable()).SerializeAsString();
    for (auto _ : state) {
        codecbench::Table read;
        read.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        benchmark::DoNotOptimize(read.rows_size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(BM_BeanEncode);
BENCHMARK(BM_ProtobufEncode);
BENCHMARK(BM_BeanDecode);
BENCHMARK(BM_ProtobufDecode);

}  // namespace

BENCHMARK_MAIN();
