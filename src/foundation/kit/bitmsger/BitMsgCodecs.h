#pragma once

#include "foundation/Callback.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"
#include "foundation/kit/serialization/StreamCodecTable.h"

namespace Common::BitMsger {

class ReaderInit;
class WriterInit;

// The bus's typed codecs: per value type one read and one write of the kit serializer's stream set, filled
// once on first use of either side (thread-safe), before any slot is read. The types are those of
// BinReader/BinWriter; every other type has an empty slot.
template <class T>
class Reader : public StreamCodecSlot<CallbackOut<Common::BinaryReader&, T>, ReaderInit> {
public:
    using Function = CallbackOut<Common::BinaryReader&, T>;
    static const Function& invoke() { return Reader::Filled(); }
};

template <class T>
class Writer : public StreamCodecSlot<Callback<Common::BinaryWriter&, T>, WriterInit> {
public:
    using Procedure = Callback<Common::BinaryWriter&, T>;
    static const Procedure& invoke() { return Writer::Filled(); }
};

class ReaderInit {
public:
    static void DoInit();

private:
    static bool Fill();
    static void Externsion();
    template <class T>
    static void Set(T (*read)(Common::BinaryReader&)) {
        Reader<T>::_invoke = read;
    }
};

class WriterInit {
public:
    static void DoInit();

private:
    static bool Fill();
    static void Externsion();
    template <class T, class P>
    static void Set(void (*write)(Common::BinaryWriter&, P)) {
        Writer<T>::_invoke = write;
    }
};

}  // namespace Common::BitMsger
