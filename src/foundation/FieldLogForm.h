#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "foundation/Fields.h"

// The log form of a record: "[name:value,...]". Lists print as name:{a,b} (an empty one as name:{}), a
// record without fields as [], a nested record that is none is left out, and a text is always printed
// (none and empty are the same). A Secret field prints as name:***, whatever its kind.
class LogFormWriter : public FieldVisitor<LogFormWriter> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }

    explicit LogFormWriter(std::string& out) : out_(out) {}

    template <class T>
    static void Record(std::string& out, T& record) {
        out += '[';
        LogFormWriter w(out);
        VisitFields(record, w);
        if (out.back() == ',') out.pop_back();
        out += ']';
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        if constexpr (K == FieldKind::Bean) {
            if (!value) return;
        }
        Name(info);
        if (info.secret) {
            out_ += "***";
        } else {
            Element<K>(value);
        }
        out_ += ',';
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        Name(info);
        if (info.secret) {
            out_ += "***";
        } else {
            out_ += '{';
            for (T& e : list) {
                Element<E>(e);
                out_ += ',';
            }
            if (out_.back() == ',') out_.pop_back();
            out_ += '}';
        }
        out_ += ',';
    }

private:
    void Name(const FieldInfo& info) {
        out_ += info.name;
        out_ += ':';
    }

    template <FieldKind K, class T>
    void Element(T& v) {
        if constexpr (K == FieldKind::Bean) {
            if (v) {
                Record(out_, *v);
            } else {
                out_ += "null";
            }
        } else if constexpr (K == FieldKind::String) {
            out_ += v;
        } else if constexpr (K == FieldKind::Bytes) {
            out_ += '{';
            for (std::uint8_t b : v) {
                out_ += std::to_string(b);
                out_ += ',';
            }
            if (out_.back() == ',') out_.pop_back();
            out_ += '}';
        } else if constexpr (K == FieldKind::Bool) {
            out_ += v ? "True" : "False";
        } else if constexpr (K == FieldKind::Float || K == FieldKind::Double) {
            out_ += engine::Boxed(v).ToString();
        } else if constexpr (K == FieldKind::Enum) {
            out_ += std::to_string(static_cast<std::int32_t>(v));
        } else if constexpr (K == FieldKind::Int8 || K == FieldKind::UInt8) {
            out_ += std::to_string(static_cast<int>(v));
        } else {
            out_ += std::to_string(v);
        }
    }

    std::string& out_;
};

// The log form of `record` (its Fields are only read).
template <class T>
std::string LogForm(const T& record) {
    std::string out;
    LogFormWriter::Record(out, const_cast<T&>(record));
    return out;
}
