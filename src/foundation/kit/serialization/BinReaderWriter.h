#pragma once

#include "foundation/Callback.h"
#include "foundation/kit/io/BinaryReader.h"
#include "foundation/kit/io/BinaryWriter.h"
#include "foundation/kit/serialization/StreamCodecTable.h"

class BinReaderInit;
class BinWriterInit;

// The typed registry of BinarySerializer: one read function and one write procedure per value type, so
// code generic over T can read or write a T without naming the operation. Each side is filled once, on
// first use of any of its slots, before any slot is read (also from several threads at once), and never
// changes afterwards. Registered: bool, char16_t, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
// int64_t, uint64_t, std::string, float, double, Quaternion, Vector4, Vector3, Vector2; every other type has
// an empty slot.
template <class T>
class BinReader : public Common::StreamCodecSlot<CallbackOut<Common::BinaryReader&, T>, BinReaderInit> {
public:
    using Function = CallbackOut<Common::BinaryReader&, T>;
    static const Function& Invoke() { return BinReader::Filled(); }
};

template <class T>
class BinWriter : public Common::StreamCodecSlot<Callback<Common::BinaryWriter&, T>, BinWriterInit> {
public:
    using Procedure = Callback<Common::BinaryWriter&, T>;
    static const Procedure& Invoke() { return BinWriter::Filled(); }
};

class BinReaderInit {
public:
    // Returns once the reader side is filled.
    static void DoInit();

private:
    static bool Fill();
    // The vector and quaternion slots.
    static void Externsion();
};

class BinWriterInit {
public:
    static void DoInit();

private:
    static bool Fill();
    static void Externsion();
};
