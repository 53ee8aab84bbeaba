#include "foundation/kit/serialization/BinReaderWriter.h"

#include "foundation/kit/serialization/BinarySerializer.h"
#include "foundation/kit/serialization/StreamCodecTable.h"

namespace {

using BinRegistryTable = Common::StreamCodecTable<BinarySerializer>;

}  // namespace

void BinReaderInit::DoInit() {
    // A function-local static: filled exactly once, and every caller waits until it is complete.
    static const bool filled = Fill();
    (void)filled;
}

bool BinReaderInit::Fill() {
    BinRegistryTable::ScalarReaders([]<class T>(auto read) { BinReader<T>::_invoke = read; });
    Externsion();
    return true;
}

void BinReaderInit::Externsion() {
    BinRegistryTable::RecordReaders([]<class T>(auto read) { BinReader<T>::_invoke = read; });
}

void BinWriterInit::DoInit() {
    static const bool filled = Fill();
    (void)filled;
}

bool BinWriterInit::Fill() {
    BinRegistryTable::ScalarWriters([]<class T>(auto write) { BinWriter<T>::_invoke = write; });
    Externsion();
    return true;
}

void BinWriterInit::Externsion() {
    BinRegistryTable::RecordWriters([]<class T>(auto write) { BinWriter<T>::_invoke = write; });
}
