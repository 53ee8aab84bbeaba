#pragma once

#include <string>

#include "foundation/ByteBuffer.h"
#include "foundation/FieldList.h"
#include "foundation/FieldLogForm.h"
#include "net/WireReader.h"
#include "net/WireWriter.h"

// Base of every record of the main link. A record lists its fields once (`template <class V> void
// Fields(V& v)`, see foundation/Fields.h) and derives from BeanOf<Self>, which implements the codec and the
// log form over that list.
class Bean {
public:
    virtual ~Bean() = default;

    // Appends the fields in order; BeanEncodeError when a nested record is none or a list is too long.
    virtual bool WriteBuff(ByteBuffer& buf) const = 0;
    // Reads the fields in order; the buffer's overflow error when they run past its limit.
    virtual bool ReadBuff(ByteBuffer& buf) = 0;
    // The log form: [name:value,...], Secret fields as ***.
    virtual std::string ToString() const = 0;

    // The record's class name ("ShowInfo"), for log lines.
    std::string ClassName() const;

protected:
    Bean() = default;
    Bean(const Bean&) = default;
    Bean& operator=(const Bean&) = default;
};

// Implements Bean's operations for a record type T; Base is Bean or Message.
template <class T, class Base = Bean>
class BeanOf : public Base {
public:
    bool WriteBuff(ByteBuffer& buf) const override {
        WireWriter::Record(buf, const_cast<T&>(Self()));
        return true;
    }
    bool ReadBuff(ByteBuffer& buf) override {
        WireReader::Record(buf, static_cast<T&>(*this));
        return true;
    }
    std::string ToString() const override { return LogForm(Self()); }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

// A nested record declared once, its name, then its field lines (foundation/FieldList.h):
// `RECORD_BEAN(Reward, (Int, std::int32_t, type, Type) (Int, std::int32_t, count, Count));`.
#define RECORD_BEAN(Name, SEQ) \
    class Name : public BeanOf<Name> { RECORD_FIELDS(SEQ) }
