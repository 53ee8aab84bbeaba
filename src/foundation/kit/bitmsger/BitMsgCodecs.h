#pragma once

#include "foundation/Callback.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"

namespace Common::BitMsger {

class ReaderInit;
class WriterInit;

// The bus's typed codecs: per value type one read and one write of the kit serializer's stream set, filled
// once on first use of either side (thread-safe), before any slot is read. The types are those of
// BinReader/BinWriter; every other type has an empty slot.
template <class T>
class Reader {
public:
    using Function = CallbackOut<Common::BinaryReader&, T>;
    static const Function& invoke();

private:
    friend class ReaderInit;
    static inline Function _invoke;
};

template <class T>
class Writer {
public:
    using Procedure = Callback<Common::BinaryWriter&, T>;
    static const Procedure& invoke();

private:
    friend class WriterInit;
    static inline Procedure _invoke;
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

template <class T>
const typename Reader<T>::Function& Reader<T>::invoke() {
    ReaderInit::DoInit();
    return _invoke;
}

template <class T>
const typename Writer<T>::Procedure& Writer<T>::invoke() {
    WriterInit::DoInit();
    return _invoke;
}

}  // namespace Common::BitMsger
