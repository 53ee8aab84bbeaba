// The kit's serializers per value against a plain memcpy into a std::vector and protobuf's
// CodedOutputStream::WriteLittleEndian32, and the delayed message bus against a std::vector<std::function>
// with a std::deque. Every contender's bytes are checked equal to the stream set's before timing; the bus
// reports its allocations per post after warm-up.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "foundation/kit/bitmsger/BitMsg.h"
#include "foundation/kit/bitmsger/MessageDaemon.h"
#include "foundation/kit/io/FastBinaryReader.h"
#include "foundation/kit/io/FastBinaryWriter.h"
#include "foundation/kit/io/MemoryStream.h"
#include "foundation/kit/serialization/BinSerializer.h"
#include "foundation/kit/serialization/BinarySerializer.h"

namespace {

using KitBytes = std::vector<std::uint8_t>;
constexpr int kValues = 1024;

// The product is computed in unsigned arithmetic and wraps, then the shift applies, as * binds
// tighter than >>. The result stays below 2^29, so it fits std::int32_t and is never negative: 1
// gives 331804470, and 2 wraps and gives 126738028.
std::int32_t ValueAt(int i) { return i * 2654435761u >> 3; }

[[noreturn]] void KitBenchFail(const char* what) {
    std::fprintf(stderr, "kit_serialization_bench: %s\n", what);
    std::abort();
}

// --- 32-bit integers, kValues per iteration.

template <class S>
KitBytes StreamWriteInts(Common::MemoryStream& stream, Common::FastBinaryWriter& writer) {
    // Rewinds so that a repeated call writes over the earlier bytes. The writer must be one built
    // on this same stream, since the result is taken from the stream. Only the bytes up to the
    // position after the loop are copied, so anything stored beyond it stays out of the
    // comparison.
    stream.Position(0);
    for (int i = 0; i < kValues; ++i) S::Write_Int32(writer, ValueAt(i));
    return KitBytes(stream.Bytes().begin(), stream.Bytes().begin() + stream.Position());
}

// Works on the buffer the writer was created with, which has to offer 4 * kValues = 4096 bytes.
// The copy ends at the writer's offset, so it holds what this pass wrote and not the buffer's
// whole size.
KitBytes PinnedWriteInts(Common::FastestBinaryWriter& writer) {
    writer.Seek(0, 0);
    for (int i = 0; i < kValues; ++i) Common::BinSerializer::Write_Int32(writer, ValueAt(i));
    return KitBytes(writer.GetBuffer()->begin(), writer.GetBuffer()->begin() + writer.GetOffset());
}

// Expects out to hold at least 4096 bytes already; nothing here resizes it. The bytes land in the
// machine's own order, so they equal those of WriteLittleEndian32 only on a little-endian machine.
// The whole vector is returned as a copy.
KitBytes MemcpyWriteInts(KitBytes& out) {
    for (int i = 0; i < kValues; ++i) {
        const std::int32_t v = ValueAt(i);
        std::memcpy(out.data() + 4 * i, &v, 4);
    }
    return out;
}

KitBytes ProtobufWriteInts(KitBytes& out) {
    google::protobuf::io::ArrayOutputStream array(out.data(), static_cast<int>(out.size()));
    google::protobuf::io::CodedOutputStream coded(&array);
    for (int i = 0; i < kValues; ++i) coded.WriteLittleEndian32(static_cast<std::uint32_t>(ValueAt(i)));
    // Hands the unused part of the buffer back and makes sure the written bytes are in out. The
    // return value is copied before the destructor of coded runs, so leaving this to the
    // destructor could be too late.
    coded.Trim();
    return out;
}

// The stream set's bytes are the reference. The game copy writes to a stream of its own, so it
// cannot pass on bytes the reference run left behind.
void CheckIntContenders() {
    Common::MemoryStream s1;
    Common::FastBinaryWriter w1(s1);
    const KitBytes reference = StreamWriteInts<Common::BinSerializer>(s1, w1);
    Common::MemoryStream s2;
    Common::FastBinaryWriter w2(s2);
    Common::FastestBinaryWriter pinned(std::make_shared<KitBytes>(4 * kValues));
    KitBytes plain(4 * kValues), proto(4 * kValues);
    // Comparing vectors also compares their lengths, so a contender that wrote 4 bytes too few or
    // too many through a stream or the pinned writer fails as well.
    if (StreamWriteInts<BinarySerializer>(s2, w2) != reference || PinnedWriteInts(pinned) != reference ||
        MemcpyWriteInts(plain) != reference || ProtobufWriteInts(proto) != reference) {
        KitBenchFail("the int32 contenders write different bytes");
    }
}

// S supplies the static Write_Int32, so both serializers run through the same writer type and the
// same loop, and the difference in time comes from S.
template <class S>
void BM_Int32_StreamWrite(benchmark::State& state) {
    Common::MemoryStream stream;
    Common::FastBinaryWriter writer(stream);
    for (auto _ : state) {
        // Without the rewind each iteration would append, and the stream would grow by 4096 bytes
        // every time. With it, later iterations write into memory the first one obtained.
        stream.Position(0);
        for (int i = 0; i < kValues; ++i) S::Write_Int32(writer, ValueAt(i));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_StreamWrite<Common::BinSerializer>)->Name("Int32Write/kit_stream_set");
BENCHMARK(BM_Int32_StreamWrite<BinarySerializer>)->Name("Int32Write/game_copy");

void BM_Int32_PinnedWrite(benchmark::State& state) {
    Common::FastestBinaryWriter writer(std::make_shared<KitBytes>(4 * kValues));
    for (auto _ : state) {
        writer.Seek(0, 0);
        for (int i = 0; i < kValues; ++i) Common::BinSerializer::Write_Int32(writer, ValueAt(i));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_PinnedWrite)->Name("Int32Write/kit_pinned_set_checked");

void BM_Int32_Memcpy(benchmark::State& state) {
    KitBytes out(4 * kValues);
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            const std::int32_t v = ValueAt(i);
            // There is no bounds check: the last write starts at 4 * 1023 = 4092 and ends exactly
            // at the vector's 4096 bytes. Raising kValues is fine as long as both stay derived
            // from it.
            std::memcpy(out.data() + 4 * i, &v, 4);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_Memcpy)->Name("Int32Write/memcpy_vector");

void BM_Int32_Protobuf(benchmark::State& state) {
    KitBytes out(4 * kValues);
    for (auto _ : state) {
        // Both streams are built anew in each iteration, because neither offers a way back to the
        // start for writing. Their set-up is part of the measured time, spread over 1024 values.
        google::protobuf::io::ArrayOutputStream array(out.data(), static_cast<int>(out.size()));
        google::protobuf::io::CodedOutputStream coded(&array);
        for (int i = 0; i < kValues; ++i) coded.WriteLittleEndian32(static_cast<std::uint32_t>(ValueAt(i)));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_Protobuf)->Name("Int32Write/protobuf_coded");

template <class S>
void BM_Int32_StreamRead(benchmark::State& state) {
    Common::MemoryStream stream;
    Common::FastBinaryWriter writer(stream);
    // Filled once, by the kit's set for both values of S. The game copy can read these bytes
    // because CheckIntContenders has shown that the two write the same ones.
    StreamWriteInts<Common::BinSerializer>(stream, writer);
    Common::FastBinaryReader reader(stream);
    for (auto _ : state) {
        stream.Position(0);
        // 64 bits wide, as 1024 values just under 2^29 can add up to nearly 2^39. Passing the sum
        // to DoNotOptimize keeps the reads from being dropped as unused.
        std::int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) sum += S::Read_Int32(reader);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_StreamRead<Common::BinSerializer>)->Name("Int32Read/kit_stream_set");
BENCHMARK(BM_Int32_StreamRead<BinarySerializer>)->Name("Int32Read/game_copy");

void BM_Int32_PinnedRead(benchmark::State& state) {
    Common::FastestBinaryWriter writer(std::make_shared<KitBytes>(4 * kValues));
    PinnedWriteInts(writer);
    // Reads the very buffer the writer filled. The reader keeps its own position, which is why
    // each iteration rewinds it through BaseStream.
    Common::FastestBinaryReader reader(writer.GetBuffer());
    for (auto _ : state) {
        reader.BaseStream().Position(0);
        std::int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) sum += Common::BinSerializer::Read_Int32(reader);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_PinnedRead)->Name("Int32Read/kit_pinned_set_checked");

void BM_Int32_MemcpyRead(benchmark::State& state) {
    KitBytes in(4 * kValues);
    // Called for what it writes into in; the copy it returns is not needed.
    MemcpyWriteInts(in);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            std::int32_t v;
            std::memcpy(&v, in.data() + 4 * i, 4);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_Int32_MemcpyRead)->Name("Int32Read/memcpy_vector");

// --- Strings of 80 and 200 UTF-16 units (ASCII, so as many bytes), 64 per iteration.

constexpr int kStrings = 64;

// Writer and reader sit on one stream and share its position. The second rewind in the loop takes
// the reader back to the first string; without it reading would begin where writing ended.
template <class S>
void BM_String_Stream(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'k');
    Common::MemoryStream stream;
    Common::FastBinaryWriter writer(stream);
    Common::FastBinaryReader reader(stream);
    for (auto _ : state) {
        stream.Position(0);
        for (int i = 0; i < kStrings; ++i) S::Write_String(writer, text);
        stream.Position(0);
        for (int i = 0; i < kStrings; ++i) benchmark::DoNotOptimize(S::Read_String(reader));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_String_Stream<Common::BinSerializer>)->Name("StringWriteRead/kit_stream_set")->Arg(80)->Arg(200);
BENCHMARK(BM_String_Stream<BinarySerializer>)->Name("StringWriteRead/game_copy")->Arg(80)->Arg(200);

void BM_String_Pinned(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'k');
    // Sized for exactly one pass, with two bytes per string on top of its text: 64 * 82 = 5248
    // bytes for 80 characters and 64 * 202 = 12928 for 200. A longer length prefix would no longer
    // fit.
    auto buffer = std::make_shared<KitBytes>(kStrings * (2 + text.size()));
    Common::FastestBinaryWriter writer(buffer);
    Common::FastestBinaryReader reader(buffer);
    for (auto _ : state) {
        // Writer and reader are separate objects over one buffer, so each needs its own rewind,
        // unlike the stream variant where one position serves both.
        writer.Seek(0, 0);
        for (int i = 0; i < kStrings; ++i) Common::BinSerializer::Write_String(writer, text);
        reader.BaseStream().Position(0);
        for (int i = 0; i < kStrings; ++i) benchmark::DoNotOptimize(Common::BinSerializer::Read_String(reader));
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_String_Pinned)->Name("StringWriteRead/kit_pinned_set_checked")->Arg(80)->Arg(200);

void BM_String_Memcpy(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'k');
    KitBytes buffer(kStrings * (2 + text.size()));
    for (auto _ : state) {
        std::uint8_t* at = buffer.data();
        for (int i = 0; i < kStrings; ++i) {
            // The length is stored in 16 bits, so a text may have at most 65535 bytes; the
            // registered sizes 80 and 200 are far below that. Each record is the length followed
            // by the text, which puts the second 80-byte string at offset 82.
            const auto n = static_cast<std::uint16_t>(text.size());
            std::memcpy(at, &n, 2);
            std::memcpy(at + 2, text.data(), n);
            at += 2 + n;
        }
        at = buffer.data();
        for (int i = 0; i < kStrings; ++i) {
            std::uint16_t n;
            std::memcpy(&n, at, 2);
            // Builds a real std::string from the bytes, so the cost of making the result is part
            // of this contender's time too.
            benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(at + 2), n));
            at += 2 + n;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStrings);
}
BENCHMARK(BM_String_Memcpy)->Name("StringWriteRead/memcpy_vector_unchecked")->Arg(80)->Arg(200);

// --- The bus: 10,000 posts of a 4-byte payload, then one tick delivering to 3 handlers.

constexpr int kPosts = 10000;

struct KitBusSink {
    // One round adds 0 + 1 + ... + 9999 = 49995000, which would pass the range of 32 bits in the
    // 43rd round.
    std::int64_t sum = 0;
    // The cast is unchecked and holds only because the daemon in BM_Bus_Daemon is set up with
    // BitMsg as its message type and the posts are treated as BitMsg too.
    bool On(Common::BitMsger::BaseMessage& m) {
        sum += static_cast<Common::BitMsger::BitMsg&>(m).Read<std::int32_t>();
        return true;
    }
};

void BM_Bus_Daemon(benchmark::State& state) {
    Common::BitMsger::MessageDaemon daemon(kPosts, Common::BitMsger::MessageType::Of<Common::BitMsger::BitMsg>());
    KitBusSink sinks[3];
    // Registers the address of each sink, so the array must stay in place for as long as the
    // daemon ticks.
    for (auto& sink : sinks) daemon.RegisterCallback({&sink, &KitBusSink::On});
    auto round = [&] {
        for (int i = 0; i < kPosts; ++i) {
            // The payload is written through the reference after the message has been posted. That
            // has to happen before the Tick below, which delivers it.
            static_cast<Common::BitMsger::BitMsg&>(daemon.PostMessage(0)).Write<std::int32_t>(i);
        }
        daemon.Tick(0.016f);
    };
    round();  // warm-up: every message has been made and returned
    const std::size_t before = bench::g_allocations.load();
    // Posts without payload, so the count covers posting alone. The Tick(0) that follows comes
    // after the second reading, which keeps delivery out of the count, and it runs before the
    // timed rounds.
    for (int i = 0; i < kPosts; ++i) daemon.PostMessage(0);
    const std::size_t perPosts = bench::g_allocations.load() - before;
    daemon.Tick(0);
    for (auto _ : state) round();
    state.counters["allocs_per_post"] = static_cast<double>(perPosts) / kPosts;
    state.SetItemsProcessed(state.iterations() * kPosts);
    // Compares the first and the last handler after the timing. If reading a message used up its
    // payload for the handlers after it, the two sums would differ and the process would abort.
    if (sinks[0].sum != sinks[2].sum) KitBenchFail("the handlers saw different payloads");
}
BENCHMARK(BM_Bus_Daemon)->Name("Bus10000Posts3Handlers/message_daemon");

void BM_Bus_StdFunctionDeque(benchmark::State& state) {
    struct Posted {
        std::array<std::uint8_t, 64> payload{};
        float delay = 0;
    };
    std::deque<Posted> queue;
    std::int64_t sums[3] = {};
    std::vector<std::function<void(const Posted&)>> handlers;
    for (auto& sum : sums) {
        // sum is a reference into sums, and the capture refers to that array element, so it stays
        // valid after the loop step ends. The sums array must outlive the handlers.
        handlers.emplace_back([&sum](const Posted& p) {
            std::int32_t v;
            std::memcpy(&v, p.payload.data(), 4);
            sum += v;
        });
    }
    auto round = [&] {
        for (int i = 0; i < kPosts; ++i) {
            // emplace_back returns the new element, so the payload is written in place with no
            // Posted copied. Each post value-initializes the full 64 bytes before the 4 used ones
            // are set.
            Posted& p = queue.emplace_back();
            std::memcpy(p.payload.data(), &i, 4);
        }
        while (!queue.empty()) {
            // Each handler sees the same front element, which is removed only after the last of
            // them has returned.
            for (const auto& h : handlers) h(queue.front());
            queue.pop_front();
        }
    };
    round();
    // Taken after one full round, as for the daemon. A deque may release memory while it empties,
    // so the warm-up does not promise that these posts need no new allocations.
    const std::size_t before = bench::g_allocations.load();
    for (int i = 0; i < kPosts; ++i) queue.emplace_back();
    const std::size_t perPosts = bench::g_allocations.load() - before;
    // Drops the counted entries undelivered, so the timed rounds start from an empty queue and the
    // sums are untouched by them.
    queue.clear();
    for (auto _ : state) round();
    state.counters["allocs_per_post"] = static_cast<double>(perPosts) / kPosts;
    state.SetItemsProcessed(state.iterations() * kPosts);
}
BENCHMARK(BM_Bus_StdFunctionDeque)->Name("Bus10000Posts3Handlers/std_function_deque");

}  // namespace

int main(int argc, char** argv) {
    // Runs ahead of the library's own start-up, so the byte check happens whichever benchmarks the
    // command line selects, and a mismatch ends the process before any of them is timed.
    CheckIntContenders();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
