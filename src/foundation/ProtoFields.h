#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "foundation/FLogger.h"
#include "foundation/Fields.h"

// Records <-> protocol-buffer messages, by the Pb{n} numbers of their field lists, through libprotobuf's
// reflection. Header-only: the library that decodes the messages links libprotobuf.
//
// A field without a Pb number is not stored: reading and writing pass it by.
//
// Reading follows proto2 presence: a field the message does not hold keeps the record's own default (so a
// stored 0 still overrides a non-zero default), a nested record the message lacks keeps what the record was
// made with (usually none), and a list the message lacks keeps its default (absent for an optional list).
// Enumerations are read as the plain numbers they are stored as, named or not. A value that does not fit
// its field's C++ type (a 16-bit port above 65535) fails its record with ProtoRangeError; in a list of
// records that entry is logged and left out, and the others are kept.
//
// Writing sets every scalar field, each nested record that is not none and each list that is present; a
// none entry of a list of records is written as an empty message. The compact mode leaves out the scalars
// equal to their schema default.

// A record whose field list does not match its message (a programming error).
class ProtoFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored value outside the range of its field.
class ProtoRangeError : public ProtoFieldError {
public:
    using ProtoFieldError::ProtoFieldError;
};

namespace protofieldsdetail {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

inline constexpr bool Supported(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::UInt16:
        case FieldKind::UInt32:
        case FieldKind::UInt64:
        case FieldKind::Float:
        case FieldKind::Double:
        case FieldKind::Bool:
        case FieldKind::Enum:
        case FieldKind::String:
        case FieldKind::Bytes:
        case FieldKind::Bean:
        case FieldKind::List:
            return true;
        default:
            return false;
    }
}

// The schema type each kind is stored as. Enumerations are int32, never proto enums.
inline constexpr FieldDescriptor::Type SchemaType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
        case FieldKind::Enum:
            return FieldDescriptor::TYPE_INT32;
        case FieldKind::Int64:
            return FieldDescriptor::TYPE_INT64;
        case FieldKind::UInt16:
        case FieldKind::UInt32:
            return FieldDescriptor::TYPE_UINT32;
        case FieldKind::UInt64:
            return FieldDescriptor::TYPE_UINT64;
        case FieldKind::Float:
            return FieldDescriptor::TYPE_FLOAT;
        case FieldKind::Double:
            return FieldDescriptor::TYPE_DOUBLE;
        case FieldKind::Bool:
            return FieldDescriptor::TYPE_BOOL;
        case FieldKind::String:
            return FieldDescriptor::TYPE_STRING;
        case FieldKind::Bytes:
            return FieldDescriptor::TYPE_BYTES;
        default:
            return FieldDescriptor::TYPE_MESSAGE;
    }
}

// A 64-bit field may be stored zig-zag encoded (sint64): the same value through reflection.
inline bool SchemaTypeMatches(FieldDescriptor::Type type, FieldKind kind) {
    return type == SchemaType(kind) || (kind == FieldKind::Int64 && type == FieldDescriptor::TYPE_SINT64);
}

// True when `value` equals the schema's default of the field (0, empty, false or a declared default).
template <FieldKind K, class T>
bool EqualsSchemaDefault(const FieldDescriptor& fd, const T& value) {
    if constexpr (K == FieldKind::Int32 || K == FieldKind::Enum) {
        return fd.default_value_int32() == static_cast<std::int32_t>(value);
    } else if constexpr (K == FieldKind::Int64) {
        return fd.default_value_int64() == value;
    } else if constexpr (K == FieldKind::UInt16 || K == FieldKind::UInt32) {
        return fd.default_value_uint32() == value;
    } else if constexpr (K == FieldKind::UInt64) {
        return fd.default_value_uint64() == value;
    } else if constexpr (K == FieldKind::Float) {
        return fd.default_value_float() == value;
    } else if constexpr (K == FieldKind::Double) {
        return fd.default_value_double() == value;
    } else if constexpr (K == FieldKind::Bool) {
        return fd.default_value_bool() == value;
    } else if constexpr (K == FieldKind::String) {
        return fd.default_value_string() == value;
    } else {
        return fd.default_value_string() == std::string(value.begin(), value.end());
    }
}

inline const FieldDescriptor& Find(const Descriptor& descriptor, const FieldInfo& info, bool repeated,
                                   FieldKind kind) {
    const FieldDescriptor* fd = descriptor.FindFieldByNumber(info.pb);
    if (fd == nullptr || fd->is_repeated() != repeated || !SchemaTypeMatches(fd->type(), kind)) {
        throw ProtoFieldError(descriptor.full_name() + ": no " + (repeated ? "repeated " : "") + "field " +
                              std::to_string(info.pb) + " for " + std::string(info.name));
    }
    return *fd;
}

template <class T>
T CheckedUnsigned(std::uint32_t value, const FieldInfo& info) {
    if (value > std::numeric_limits<T>::max()) {
        throw ProtoRangeError(std::string(info.name) + ": " + std::to_string(value) + " is out of range");
    }
    return static_cast<T>(value);
}

}  // namespace protofieldsdetail

// How a record is written. Compact leaves out every scalar equal to its schema default, as a peer that
// omits default values writes them; a list still travels element by element.
enum class ProtoWriteMode { AllFields, Compact };

namespace protofieldsdetail {

template <class T>
void ReadRecord(const Message& message, T& record);
template <class T>
void WriteRecord(T& record, Message& message, ProtoWriteMode mode = ProtoWriteMode::AllFields);

class Reader : public FieldVisitor<Reader> {
public:
    static constexpr bool Accepts(FieldKind kind) { return Supported(kind); }

    explicit Reader(const Message& message)
        : message_(message), descriptor_(*message.GetDescriptor()), reflection_(*message.GetReflection()) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, false, K);
        if (!reflection_.HasField(message_, &fd)) return;
        if constexpr (K == FieldKind::Bean) {
            auto made = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
            ReadRecord(reflection_.GetMessage(message_, &fd), *made);
            value = std::move(made);
        } else if constexpr (K == FieldKind::Int32) {
            value = reflection_.GetInt32(message_, &fd);
        } else if constexpr (K == FieldKind::Enum) {
            value = static_cast<T>(reflection_.GetInt32(message_, &fd));
        } else if constexpr (K == FieldKind::Int64) {
            value = reflection_.GetInt64(message_, &fd);
        } else if constexpr (K == FieldKind::UInt16) {
            value = CheckedUnsigned<std::uint16_t>(reflection_.GetUInt32(message_, &fd), info);
        } else if constexpr (K == FieldKind::UInt32) {
            value = reflection_.GetUInt32(message_, &fd);
        } else if constexpr (K == FieldKind::UInt64) {
            value = reflection_.GetUInt64(message_, &fd);
        } else if constexpr (K == FieldKind::Float) {
            value = reflection_.GetFloat(message_, &fd);
        } else if constexpr (K == FieldKind::Double) {
            value = reflection_.GetDouble(message_, &fd);
        } else if constexpr (K == FieldKind::Bool) {
            value = reflection_.GetBool(message_, &fd);
        } else if constexpr (K == FieldKind::String) {
            value = reflection_.GetString(message_, &fd);
        } else if constexpr (K == FieldKind::Bytes) {
            const std::string bytes = reflection_.GetString(message_, &fd);
            value.assign(bytes.begin(), bytes.end());
        }
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, true, E);
        const int size = reflection_.FieldSize(message_, &fd);
        // The wire cannot tell an empty list from an absent one: nothing stored keeps the default.
        if (size == 0) return;
        list = ReadList<E, T>(info, fd, size);
    }

    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo& info, std::optional<std::vector<T>>& list) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, true, E);
        const int size = reflection_.FieldSize(message_, &fd);
        if (size == 0) return;
        list = ReadList<E, T>(info, fd, size);
    }

private:
    template <FieldKind E, class T>
    std::vector<T> ReadList(const FieldInfo& info, const FieldDescriptor& fd, int size) {
        std::vector<T> read;
        read.reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            if constexpr (E == FieldKind::Bean) {
                auto made = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
                try {
                    ReadRecord(reflection_.GetRepeatedMessage(message_, &fd, i), *made);
                } catch (const ProtoRangeError& e) {
                    FLogger::LogError(descriptor_.name() + "." + std::string(info.name) + "[" + std::to_string(i) +
                                      "]: " + e.what() + "; the entry is left out");
                    continue;
                }
                read.push_back(std::move(made));
            } else if constexpr (E == FieldKind::Int32) {
                read.push_back(reflection_.GetRepeatedInt32(message_, &fd, i));
            } else if constexpr (E == FieldKind::Enum) {
                read.push_back(static_cast<T>(reflection_.GetRepeatedInt32(message_, &fd, i)));
            } else if constexpr (E == FieldKind::Int64) {
                read.push_back(reflection_.GetRepeatedInt64(message_, &fd, i));
            } else if constexpr (E == FieldKind::UInt16) {
                read.push_back(CheckedUnsigned<std::uint16_t>(reflection_.GetRepeatedUInt32(message_, &fd, i), info));
            } else if constexpr (E == FieldKind::UInt32) {
                read.push_back(reflection_.GetRepeatedUInt32(message_, &fd, i));
            } else if constexpr (E == FieldKind::UInt64) {
                read.push_back(reflection_.GetRepeatedUInt64(message_, &fd, i));
            } else if constexpr (E == FieldKind::Float) {
                read.push_back(reflection_.GetRepeatedFloat(message_, &fd, i));
            } else if constexpr (E == FieldKind::Double) {
                read.push_back(reflection_.GetRepeatedDouble(message_, &fd, i));
            } else if constexpr (E == FieldKind::Bool) {
                read.push_back(reflection_.GetRepeatedBool(message_, &fd, i));
            } else if constexpr (E == FieldKind::String) {
                read.push_back(reflection_.GetRepeatedString(message_, &fd, i));
            } else if constexpr (E == FieldKind::Bytes) {
                const std::string bytes = reflection_.GetRepeatedString(message_, &fd, i);
                read.emplace_back(bytes.begin(), bytes.end());
            }
        }
        return read;
    }

    const Message& message_;
    const Descriptor& descriptor_;
    const Reflection& reflection_;
};

class Writer : public FieldVisitor<Writer> {
public:
    static constexpr bool Accepts(FieldKind kind) { return Supported(kind); }

    explicit Writer(Message& message, ProtoWriteMode mode = ProtoWriteMode::AllFields)
        : message_(message), descriptor_(*message.GetDescriptor()), reflection_(*message.GetReflection()),
          mode_(mode) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, false, K);
        if constexpr (K == FieldKind::Bean) {
            if (!value) {
                reflection_.ClearField(&message_, &fd);
                return;
            }
            WriteRecord(*value, *reflection_.MutableMessage(&message_, &fd), mode_);
        } else {
            if (mode_ == ProtoWriteMode::Compact && EqualsSchemaDefault<K>(fd, value)) {
                reflection_.ClearField(&message_, &fd);
                return;
            }
            WriteScalar<K>(fd, value);
        }
    }

    template <FieldKind K, class T>
    void WriteScalar(const FieldDescriptor& fd, T& value) {
        if constexpr (K == FieldKind::Int32 || K == FieldKind::Enum) {
            reflection_.SetInt32(&message_, &fd, static_cast<std::int32_t>(value));
        } else if constexpr (K == FieldKind::Int64) {
            reflection_.SetInt64(&message_, &fd, value);
        } else if constexpr (K == FieldKind::UInt16 || K == FieldKind::UInt32) {
            reflection_.SetUInt32(&message_, &fd, value);
        } else if constexpr (K == FieldKind::UInt64) {
            reflection_.SetUInt64(&message_, &fd, value);
        } else if constexpr (K == FieldKind::Float) {
            reflection_.SetFloat(&message_, &fd, value);
        } else if constexpr (K == FieldKind::Double) {
            reflection_.SetDouble(&message_, &fd, value);
        } else if constexpr (K == FieldKind::Bool) {
            reflection_.SetBool(&message_, &fd, value);
        } else if constexpr (K == FieldKind::String) {
            reflection_.SetString(&message_, &fd, value);
        } else if constexpr (K == FieldKind::Bytes) {
            reflection_.SetString(&message_, &fd, std::string(value.begin(), value.end()));
        }
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, true, E);
        reflection_.ClearField(&message_, &fd);
        for (T& e : list) Add<E>(fd, e);
    }

    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo& info, std::optional<std::vector<T>>& list) {
        if (info.pb == 0) return;
        const FieldDescriptor& fd = Find(descriptor_, info, true, E);
        reflection_.ClearField(&message_, &fd);
        if (!list) return;
        for (T& e : *list) Add<E>(fd, e);
    }

private:
    template <FieldKind E, class T>
    void Add(const FieldDescriptor& fd, T& e) {
        if constexpr (E == FieldKind::Bean) {
            Message* added = reflection_.AddMessage(&message_, &fd);
            if (e) WriteRecord(*e, *added, mode_);
        } else if constexpr (E == FieldKind::Int32 || E == FieldKind::Enum) {
            reflection_.AddInt32(&message_, &fd, static_cast<std::int32_t>(e));
        } else if constexpr (E == FieldKind::Int64) {
            reflection_.AddInt64(&message_, &fd, e);
        } else if constexpr (E == FieldKind::UInt16 || E == FieldKind::UInt32) {
            reflection_.AddUInt32(&message_, &fd, e);
        } else if constexpr (E == FieldKind::UInt64) {
            reflection_.AddUInt64(&message_, &fd, e);
        } else if constexpr (E == FieldKind::Float) {
            reflection_.AddFloat(&message_, &fd, e);
        } else if constexpr (E == FieldKind::Double) {
            reflection_.AddDouble(&message_, &fd, e);
        } else if constexpr (E == FieldKind::Bool) {
            reflection_.AddBool(&message_, &fd, e);
        } else if constexpr (E == FieldKind::String) {
            reflection_.AddString(&message_, &fd, e);
        } else if constexpr (E == FieldKind::Bytes) {
            reflection_.AddString(&message_, &fd, std::string(e.begin(), e.end()));
        }
    }

    Message& message_;
    const Descriptor& descriptor_;
    const Reflection& reflection_;
    ProtoWriteMode mode_;
};

// Compares a record's field list with its message type: number, name, kind, repetition and the default a
// fresh record has, for this record and, through its nested records, for theirs. Every field of the
// message must be named by the list.
template <class T>
void CheckRecord(const Descriptor& descriptor, std::vector<std::string>& problems);

class SchemaChecker : public FieldVisitor<SchemaChecker> {
public:
    static constexpr bool Accepts(FieldKind kind) { return Supported(kind); }

    SchemaChecker(const Descriptor& descriptor, std::vector<std::string>& problems)
        : descriptor_(descriptor), problems_(problems) {}

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        const FieldDescriptor* fd = Check(info, false, K);
        if (fd == nullptr) return;
        if constexpr (K == FieldKind::Bean) {
            CheckRecord<typename fieldsdetail::IsShared<T>::element>(*fd->message_type(), problems_);
        } else {
            if (!EqualsSchemaDefault<K>(*fd, value)) Problem(info, "default differs from the record's");
        }
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>&) {
        const FieldDescriptor* fd = Check(info, true, E);
        if constexpr (E == FieldKind::Bean) {
            if (fd != nullptr) CheckRecord<typename fieldsdetail::IsShared<T>::element>(*fd->message_type(), problems_);
        }
    }

    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo& info, std::optional<std::vector<T>>&) {
        std::vector<T> none;
        ListField<E>(info, none);
    }

    void Finish() {
        for (int i = 0; i < descriptor_.field_count(); ++i) {
            const FieldDescriptor* fd = descriptor_.field(i);
            if (seen_.count(fd->number()) == 0) {
                problems_.push_back(descriptor_.full_name() + "." + fd->name() + " (" + std::to_string(fd->number()) +
                                    "): not in the record's field list");
            }
        }
    }

private:
    void Problem(const FieldInfo& info, const std::string& what) {
        problems_.push_back(descriptor_.full_name() + ": " + std::string(info.name) + " (" +
                            std::to_string(info.pb) + "): " + what);
    }

    const FieldDescriptor* Check(const FieldInfo& info, bool repeated, FieldKind kind) {
        if (info.pb == 0) return nullptr;  // not stored
        if (info.pb < 0) {
            Problem(info, "a negative protocol-buffer number");
            return nullptr;
        }
        if (!seen_.insert(info.pb).second) Problem(info, "number used twice");
        const FieldDescriptor* fd = descriptor_.FindFieldByNumber(info.pb);
        if (fd == nullptr) {
            Problem(info, "no such field number");
            return nullptr;
        }
        if (fd->name() != info.name) Problem(info, "the schema names it " + fd->name());
        if (fd->is_repeated() != repeated) Problem(info, repeated ? "not repeated in the schema" : "repeated in the schema");
        if (!SchemaTypeMatches(fd->type(), kind)) {
            Problem(info, std::string("stored as ") + fd->type_name());
            return nullptr;
        }
        return fd;
    }

    const Descriptor& descriptor_;
    std::vector<std::string>& problems_;
    std::set<std::int32_t> seen_;
};

template <class T>
void ReadRecord(const Message& message, T& record) {
    Reader reader(message);
    VisitFields(record, reader);
}

template <class T>
void WriteRecord(T& record, Message& message, ProtoWriteMode mode) {
    Writer writer(message, mode);
    VisitFields(record, writer);
}

template <class T>
void CheckRecord(const Descriptor& descriptor, std::vector<std::string>& problems) {
    T fresh{};
    SchemaChecker checker(descriptor, problems);
    VisitFields(fresh, checker);
    checker.Finish();
}

}  // namespace protofieldsdetail

// Fills `record` from `message`; the record keeps its defaults for what the message does not hold.
template <class T>
void ReadProtoFields(const google::protobuf::Message& message, T& record) {
    protofieldsdetail::ReadRecord(message, record);
}

// Writes `record` into `message` (its Fields are only read).
template <class T>
void WriteProtoFields(const T& record, google::protobuf::Message& message,
                      ProtoWriteMode mode = ProtoWriteMode::AllFields) {
    protofieldsdetail::WriteRecord(const_cast<T&>(record), message, mode);
}

// Every mismatch between T's field list (and those of its nested records) and the message type, one line
// each; empty when they agree.
template <class T>
std::vector<std::string> CheckProtoFields(const google::protobuf::Descriptor& descriptor) {
    std::vector<std::string> problems;
    protofieldsdetail::CheckRecord<T>(descriptor, problems);
    return problems;
}
