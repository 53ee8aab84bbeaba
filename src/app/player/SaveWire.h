#pragma once

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Fields.h"
#include "hashmap/Map.h"

// The protocol-buffer form of the save record and its element records, as one generic pair of visitors
// over each record's field list. Only fields with a Pb number travel.
//
// The field list of a save record may use, besides the kit's Int/Long/Bool/String/List calls:
//     v.Enum(name, e, Pb{n})             an int32-backed enumeration, as int32
//     v.Time(name, dateTime, Pb{n})      a date-time: message {1: sint64 value, 2: scale}
//     v.List(name, optional<vector>, ..) an array that may be absent
//     v.Dict(name, Map<K, V>, Pb{n})     a map: repeated entries {1: key, 2: value}
//     v.Record(name, shared_ptr<T>, ..)  a nested record
// Lists are written unpacked and read packed or unpacked. A scalar is written unless it is zero and its
// record's default is zero too, so a stored zero still overrides a non-zero default on reading; a date-time
// is written unless it equals its default. Reading a record starts from a fresh one: a field the bytes do
// not hold keeps its default; an unknown field is skipped; a wrong wire type, a truncated value, a bad
// date-time scale or a value outside its field's range fails the whole record.

namespace savewire {

using google::protobuf::internal::WireFormatLite;

// Raised by reading when the bytes are not a valid record.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

inline std::int32_t PbOf() { return 0; }
template <class... O>
std::int32_t PbOf(const Pb& pb, const O&...) {
    return pb.number;
}
template <class First, class... O>
std::int32_t PbOf(const First&, const O&... rest) {
    return PbOf(rest...);
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The date-time scales of the shared date-time message.
enum Scale : std::int32_t { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4, Ticks = 5, MinMax = 15 };

// Sink of one visit: every Pb field as an opaque number-ordered default marker.
struct DefaultsVisitor {
    std::vector<std::int64_t> scalars;
    std::vector<std::int64_t> times;

    template <class... O> void Int(std::string_view, std::int32_t& f, O... o) { Scalar(f, o...); }
    template <class... O> void Int32(std::string_view, std::int32_t& f, O... o) { Scalar(f, o...); }
    template <class... O> void Long(std::string_view, std::int64_t& f, O... o) { Scalar(f, o...); }
    template <class... O> void Int64(std::string_view, std::int64_t& f, O... o) { Scalar(f, o...); }
    template <class... O> void Id(std::string_view, std::int64_t& f, O... o) { Scalar(f, o...); }
    template <class... O> void Bool(std::string_view, bool& f, O... o) { Scalar(f ? 1 : 0, o...); }
    template <class E, class... O> void Enum(std::string_view, E& f, O... o) {
        Scalar(static_cast<std::int64_t>(f), o...);
    }
    template <class... O> void String(std::string_view, std::string&, O...) {}
    template <class... O> void Time(std::string_view, DateTime& f, O... o) {
        if (PbOf(o...) != 0) times.push_back(f.Ticks());
    }
    template <class T, class... O> void List(std::string_view, T&, O...) {}
    template <class M, class... O> void Dict(std::string_view, M&, O...) {}
    template <class T, class... O> void Record(std::string_view, std::shared_ptr<T>&, O...) {}

    template <class... O>
    void Scalar(std::int64_t value, O... o) {
        if (PbOf(o...) != 0) scalars.push_back(value);
    }
};

// A record's save field list: its own Fields, or a SaveFields(record, v) found beside a record that has no
// member numbers of its own.
template <class T, class V>
void VisitSave(T& record, V& v) {
    if constexpr (requires { SaveFields(record, v); }) {
        SaveFields(record, v);
    } else {
        record.Fields(v);
    }
}

template <class T>
const DefaultsVisitor& DefaultsOf() {
    static const DefaultsVisitor defaults = [] {
        DefaultsVisitor v;
        T fresh;
        VisitSave(fresh, v);
        return v;
    }();
    return defaults;
}

inline void WriteTime(google::protobuf::io::CodedOutputStream& out, const DateTime& t) {
    std::int64_t value = 0;
    std::int32_t scale = Days;
    if (t.Ticks() == 0) {
        value = -1;
        scale = MinMax;
    } else if (t.Ticks() == DateTime::MaxTicks) {
        value = 1;
        scale = MinMax;
    } else {
        const std::int64_t ticks = t.Ticks() - DateTime::UnixEpochTicks;
        // The coarsest unit that holds the time exactly.
        const std::pair<std::int64_t, Scale> units[] = {{TimeSpan::TicksPerDay, Days},
                                                        {TimeSpan::TicksPerHour, Hours},
                                                        {TimeSpan::TicksPerMinute, Minutes},
                                                        {TimeSpan::TicksPerSecond, Seconds},
                                                        {TimeSpan::TicksPerMillisecond, Milliseconds},
                                                        {1, Ticks}};
        for (const auto& [per, s] : units) {
            if (ticks % per == 0) {
                value = ticks / per;
                scale = s;
                break;
            }
        }
    }
    std::string body;
    {
        google::protobuf::io::StringOutputStream stream(&body);
        google::protobuf::io::CodedOutputStream inner(&stream);
        if (value != 0) {
            inner.WriteTag(WireFormatLite::MakeTag(1, WireFormatLite::WIRETYPE_VARINT));
            inner.WriteVarint64(WireFormatLite::ZigZagEncode64(value));
        }
        if (scale != 0) {
            inner.WriteTag(WireFormatLite::MakeTag(2, WireFormatLite::WIRETYPE_VARINT));
            inner.WriteVarint32(static_cast<std::uint32_t>(scale));
        }
    }
    out.WriteVarint32(static_cast<std::uint32_t>(body.size()));
    out.WriteRaw(body.data(), static_cast<int>(body.size()));
}

inline DateTime TimeFrom(std::int64_t value, std::int64_t scale) {
    if (scale == MinMax) {
        if (value == -1) return DateTime();
        if (value == 1) return DateTime(DateTime::MaxTicks);
        throw SaveFormatError("date-time: bad min/max value");
    }
    std::int64_t per = 0;
    switch (scale) {
        case Days: per = TimeSpan::TicksPerDay; break;
        case Hours: per = TimeSpan::TicksPerHour; break;
        case Minutes: per = TimeSpan::TicksPerMinute; break;
        case Seconds: per = TimeSpan::TicksPerSecond; break;
        case Milliseconds: per = TimeSpan::TicksPerMillisecond; break;
        case Ticks: per = 1; break;
        default: throw SaveFormatError("date-time: unknown scale " + std::to_string(scale));
    }
    // Range-checked before multiplying, so a hostile value cannot overflow.
    const std::int64_t lowest = -DateTime::UnixEpochTicks / per;
    const std::int64_t highest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / per;
    if (value < lowest || value > highest) throw SaveFormatError("date-time: out of range");
    return DateTime(value * per + DateTime::UnixEpochTicks);
}

}  // namespace detail

// A list as a map value travels as a message whose field 1 holds the elements.
template <class T>
struct ListHolder {
    T items;
    template <class V>
    void Fields(V& v) {
        v.List("items", items, Pb{1});
    }
};

// ---- Writing ----

class Writer {
public:
    explicit Writer(google::protobuf::io::CodedOutputStream& out) : out_(out) {}

    template <class T>
    static std::string Encode(const T& record) {
        std::string bytes;
        {
            google::protobuf::io::StringOutputStream stream(&bytes);
            google::protobuf::io::CodedOutputStream out(&stream);
            Writer w(out);
            w.defaults_ = &detail::DefaultsOf<T>();
            detail::VisitSave(const_cast<T&>(record), w);
        }
        return bytes;
    }

    template <class... O> void Int(std::string_view, std::int32_t& f, O... o) { Varint(f, o...); }
    template <class... O> void Int32(std::string_view, std::int32_t& f, O... o) { Varint(f, o...); }
    template <class... O> void Long(std::string_view, std::int64_t& f, O... o) { Varint(f, o...); }
    template <class... O> void Int64(std::string_view, std::int64_t& f, O... o) { Varint(f, o...); }
    template <class... O> void Id(std::string_view, std::int64_t& f, O... o) { Varint(f, o...); }
    template <class... O> void Bool(std::string_view, bool& f, O... o) { Varint(f ? 1 : 0, o...); }
    template <class E, class... O> void Enum(std::string_view, E& f, O... o) {
        Varint(static_cast<std::int64_t>(f), o...);
    }
    template <class... O> void String(std::string_view, std::string& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0 || f.empty()) return;
        WriteOne(n, f);
    }
    template <class... O> void Time(std::string_view, DateTime& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        const std::int64_t def = defaults_->times.at(time_++);
        if (f.Ticks() == def) return;
        WriteOne(n, f);
    }
    template <class T, class... O> void List(std::string_view, std::vector<T>& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        for (const auto& item : f) WriteOne(n, static_cast<const T&>(item));
    }
    template <class T, class... O> void List(std::string_view name, std::optional<std::vector<T>>& f, O... o) {
        if (f) List(name, *f, o...);
    }
    template <class K, class V, class... O> void Dict(std::string_view, Map<K, V>& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        for (const auto& pair : f) {
            std::string entry;
            {
                google::protobuf::io::StringOutputStream stream(&entry);
                google::protobuf::io::CodedOutputStream inner(&stream);
                Writer w(inner);
                w.WriteOne(1, pair.Key);
                w.WriteOne(2, pair.Value);
            }
            Bytes(n, entry);
        }
    }
    template <class T, class... O> void Record(std::string_view, std::shared_ptr<T>& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0 || !f) return;
        WriteOne(n, f);
    }

    // One value of any supported kind under field number n, written whatever its value.
    template <class T>
    void WriteOne(std::int32_t n, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Tag(n, WireFormatLite::WIRETYPE_VARINT);
            out_.WriteVarint32(value ? 1 : 0);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Tag(n, WireFormatLite::WIRETYPE_VARINT);
            // int32 travels sign-extended to 64 bits, as protocol buffers write it.
            out_.WriteVarint64(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Bytes(n, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Tag(n, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            detail::WriteTime(out_, value);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            // A none element of a list is an empty message.
            using R = typename T::element_type;
            Bytes(n, value ? Encode<R>(*value) : std::string());
        } else if constexpr (fieldsdetail::IsVector<T>::value) {
            // A list as a map value: a message whose field 1 holds the elements.
            std::string body;
            {
                google::protobuf::io::StringOutputStream stream(&body);
                google::protobuf::io::CodedOutputStream inner(&stream);
                Writer w(inner);
                for (const auto& item : value) w.WriteOne(1, static_cast<typename T::value_type>(item));
            }
            Bytes(n, body);
        } else {
            Bytes(n, Encode<T>(value));
        }
    }

private:
    template <class... O>
    void Varint(std::int64_t value, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        const std::int64_t def = defaults_->scalars.at(scalar_++);
        if (value == 0 && def == 0) return;
        WriteOne(n, value);
    }
    void Tag(std::int32_t n, WireFormatLite::WireType type) {
        out_.WriteTag(WireFormatLite::MakeTag(n, type));
    }
    void Bytes(std::int32_t n, const std::string& bytes) {
        Tag(n, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
        out_.WriteVarint32(static_cast<std::uint32_t>(bytes.size()));
        out_.WriteRaw(bytes.data(), static_cast<int>(bytes.size()));
    }

    google::protobuf::io::CodedOutputStream& out_;
    const detail::DefaultsVisitor* defaults_ = nullptr;
    std::size_t scalar_ = 0;
    std::size_t time_ = 0;
};

// ---- Reading ----

class Reader {
public:
    using Input = google::protobuf::io::CodedInputStream;
    static constexpr int kMaxDepth = 16;
    // Far above any real record; keeps positions inside int.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    // A fresh T filled from `bytes`; SaveFormatError when the bytes are not a valid record.
    template <class T>
    static std::shared_ptr<T> Decode(const std::string& bytes) {
        if (bytes.size() > kMaxBytes) throw SaveFormatError("record larger than " + std::to_string(kMaxBytes) + " bytes");
        auto record = std::make_shared<T>();
        Input in(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
        ReadBody(in, *record, 0, static_cast<int>(bytes.size()));
        return record;
    }

    template <class... O> void Int(std::string_view, std::int32_t& f, O... o) { Bind(f, o...); }
    template <class... O> void Int32(std::string_view, std::int32_t& f, O... o) { Bind(f, o...); }
    template <class... O> void Long(std::string_view, std::int64_t& f, O... o) { Bind(f, o...); }
    template <class... O> void Int64(std::string_view, std::int64_t& f, O... o) { Bind(f, o...); }
    template <class... O> void Id(std::string_view, std::int64_t& f, O... o) { Bind(f, o...); }
    template <class... O> void Bool(std::string_view, bool& f, O... o) { Bind(f, o...); }
    template <class E, class... O> void Enum(std::string_view, E& f, O... o) { Bind(f, o...); }
    template <class... O> void String(std::string_view, std::string& f, O... o) { Bind(f, o...); }
    template <class... O> void Time(std::string_view, DateTime& f, O... o) { Bind(f, o...); }
    template <class T, class... O> void Record(std::string_view, std::shared_ptr<T>& f, O... o) { Bind(f, o...); }
    template <class T, class... O> void List(std::string_view, std::vector<T>& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        readers_[n] = [this, &f](Input& in, WireFormatLite::WireType type) {
            if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                if (type == WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
                    // Packed: the elements back to back inside one length.
                    const int limit = PushLength(in);
                    while (in.BytesUntilLimit() > 0) f.push_back(ReadValue<T>(in, WireFormatLite::WIRETYPE_VARINT));
                    in.PopLimit(limit);
                    return;
                }
            }
            f.push_back(ReadValue<T>(in, type));
        };
    }
    template <class T, class... O> void List(std::string_view name, std::optional<std::vector<T>>& f, O... o) {
        if (detail::PbOf(o...) == 0) return;
        // Present when the bytes hold an element: filled in place, then dropped again if still empty.
        if (!f) f.emplace();
        pendingOptionals_.push_back([&f] {
            if (f && f->empty()) f.reset();
        });
        List(name, *f, o...);
    }
    template <class K, class V, class... O> void Dict(std::string_view, Map<K, V>& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        readers_[n] = [this, &f](Input& in, WireFormatLite::WireType type) {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            const int limit = PushLength(in);
            K key{};
            V value = FreshValue<V>();
            while (in.BytesUntilLimit() > 0) {
                const std::uint32_t tag = in.ReadTag();
                if (tag == 0) throw SaveFormatError("map entry: bad tag");
                const auto wire = WireFormatLite::GetTagWireType(tag);
                switch (WireFormatLite::GetTagFieldNumber(tag)) {
                    case 1: key = ReadValue<K>(in, wire); break;
                    case 2: value = ReadValue<V>(in, wire); break;
                    default: Skip(in, tag);
                }
            }
            in.PopLimit(limit);
            f.SetItem(key, value);  // a repeated key keeps the last entry, as protocol buffers do
        };
    }

private:
    // Reads fields up to `end` (a position in the input); every byte up to it must belong to a field.
    template <class T>
    static void ReadBody(Input& in, T& record, int depth, int end) {
        if (depth > kMaxDepth) throw SaveFormatError("records nested too deeply");
        Reader r(depth);
        detail::VisitSave(record, r);
        while (in.CurrentPosition() < end) {
            const std::uint32_t tag = in.ReadTag();
            // ReadTag gives 0 for a damaged varint as well as for field number 0.
            if (WireFormatLite::GetTagFieldNumber(tag) == 0) throw SaveFormatError("damaged field tag");
            const auto it = r.readers_.find(static_cast<std::int32_t>(WireFormatLite::GetTagFieldNumber(tag)));
            if (it == r.readers_.end()) {
                Skip(in, tag);
            } else {
                it->second(in, WireFormatLite::GetTagWireType(tag));
            }
        }
        if (in.CurrentPosition() != end) throw SaveFormatError("a field runs past its record");
        for (auto& finish : r.pendingOptionals_) finish();
    }

    // A nested record of the length that comes next.
    template <class T>
    void ReadNested(Input& in, T& record) {
        const int limit = PushLength(in);
        const int end = in.CurrentPosition() + in.BytesUntilLimit();
        ReadBody(in, record, depth_ + 1, end);
        in.PopLimit(limit);
    }

    explicit Reader(int depth) : depth_(depth) {}

    template <class F, class... O>
    void Bind(F& f, O... o) {
        const std::int32_t n = detail::PbOf(o...);
        if (n == 0) return;
        readers_[n] = [this, &f](Input& in, WireFormatLite::WireType type) { f = ReadValue<F>(in, type); };
    }

    template <class V>
    static V FreshValue() {
        if constexpr (detail::IsSharedPtr<V>::value) {
            return std::make_shared<typename V::element_type>();
        } else {
            return V{};
        }
    }

    static void Expect(WireFormatLite::WireType got, WireFormatLite::WireType want) {
        if (got != want) throw SaveFormatError("wrong wire type");
    }
    static int PushLength(Input& in) {
        std::uint32_t length = 0;
        if (!in.ReadVarint32(&length)) throw SaveFormatError("truncated length");
        // Input from memory always has a limit: the end of the bytes or of the enclosing record.
        if (static_cast<std::int64_t>(length) > in.BytesUntilLimit()) {
            throw SaveFormatError("length past the end");
        }
        return in.PushLimit(static_cast<int>(length));
    }
    static void Skip(Input& in, std::uint32_t tag) {
        if (!WireFormatLite::SkipField(&in, tag)) throw SaveFormatError("damaged unknown field");
    }

    template <class T>
    T ReadValue(Input& in, WireFormatLite::WireType type) {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(type, WireFormatLite::WIRETYPE_VARINT);
            std::uint64_t v = 0;
            if (!in.ReadVarint64(&v)) throw SaveFormatError("truncated bool");
            return v != 0;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            Expect(type, WireFormatLite::WIRETYPE_VARINT);
            std::uint64_t v = 0;
            if (!in.ReadVarint64(&v)) throw SaveFormatError("truncated varint");
            const auto wide = static_cast<std::int64_t>(v);
            if constexpr (sizeof(T) == 4) {
                if (wide < INT32_MIN || wide > INT32_MAX) throw SaveFormatError("int32 out of range");
            }
            return static_cast<T>(wide);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            const int limit = PushLength(in);
            std::string s;
            if (!in.ReadString(&s, in.BytesUntilLimit())) throw SaveFormatError("truncated text");
            in.PopLimit(limit);
            return s;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            const int limit = PushLength(in);
            std::int64_t value = 0;
            std::int64_t scale = 0;
            while (in.BytesUntilLimit() > 0) {
                const std::uint32_t tag = in.ReadTag();
                if (tag == 0) throw SaveFormatError("date-time: bad tag");
                const auto number = WireFormatLite::GetTagFieldNumber(tag);
                if (number == 1 || number == 2) {
                    Expect(WireFormatLite::GetTagWireType(tag), WireFormatLite::WIRETYPE_VARINT);
                    std::uint64_t v = 0;
                    if (!in.ReadVarint64(&v)) throw SaveFormatError("date-time: truncated");
                    if (number == 1) {
                        value = WireFormatLite::ZigZagDecode64(v);
                    } else {
                        scale = static_cast<std::int64_t>(v);
                    }
                } else {
                    Skip(in, tag);
                }
            }
            in.PopLimit(limit);
            return detail::TimeFrom(value, scale);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            using R = typename T::element_type;
            auto record = std::make_shared<R>();
            ReadNested(in, *record);
            return record;
        } else if constexpr (fieldsdetail::IsVector<T>::value) {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            ListHolder<T> holder;
            ReadNested(in, holder);
            return std::move(holder.items);
        } else {
            Expect(type, WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
            T record;
            ReadNested(in, record);
            return record;
        }
    }

    int depth_ = 0;
    std::map<std::int32_t, std::function<void(Input&, WireFormatLite::WireType)>> readers_;
    std::vector<std::function<void()>> pendingOptionals_;
};

}  // namespace savewire
