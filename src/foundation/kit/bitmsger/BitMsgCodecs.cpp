/*
 * Fills the Reader and Writer slots of the bus by handing the stream codec table a generic lambda
 * that stores one function per value type, scalars before records.
 */
#include "foundation/kit/bitmsger/BitMsgCodecs.h"

#include "foundation/kit/serialization/BinSerializer.h"
#include "foundation/kit/serialization/StreamCodecTable.h"

namespace Common::BitMsger {

namespace {

using BitMsgTable = StreamCodecTable<Common::BinSerializer>;

}  // namespace

void ReaderInit::DoInit() {
    // The initialiser of a function-local static runs once, and concurrent first callers wait
    // until it has finished.
    static const bool filled = Fill();
    (void)filled;
}

bool ReaderInit::Fill() {
    BitMsgTable::ScalarReaders([]<class T>(auto read) { Set<T>(read); });
    Externsion();
    return true;
}

void ReaderInit::Externsion() {
    BitMsgTable::RecordReaders([]<class T>(auto read) { Set<T>(read); });
}

void WriterInit::DoInit() {
    static const bool filled = Fill();
    (void)filled;
}

bool WriterInit::Fill() {
    BitMsgTable::ScalarWriters([]<class T>(auto write) { Set<T>(write); });
    Externsion();
    return true;
}

void WriterInit::Externsion() {
    BitMsgTable::RecordWriters([]<class T>(auto write) { Set<T>(write); });
}

}  // namespace Common::BitMsger
