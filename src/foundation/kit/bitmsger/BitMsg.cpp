#include "foundation/kit/bitmsger/BitMsg.h"

#include "foundation/kit/Utils.h"

namespace Common::BitMsger {

BitMsg::BitMsg()
    : m_writerStream(std::span<std::uint8_t>(binary)),
      m_readerStream(std::span<std::uint8_t>(binary), false),
      _writer(m_writerStream),
      _reader(m_readerStream) {}

Common::FastBinaryWriter& BitMsg::ResetWriter() {
    m_writerStream.Position(0);
    return _writer;
}

Common::FastBinaryReader& BitMsg::ResetReader() {
    m_readerStream.Position(0);
    return _reader;
}

void BitMsg::Dispose() {
    m_writerStream.Position(0);
    m_readerStream.Position(0);
    Common::Utils::MemSet(binary.data(), BUFFER_SIZE, 0);
}

std::unique_ptr<BaseMessage> BitMsg::Clone() const {
    auto copy = std::make_unique<BitMsg>();
    copy->id = id;
    copy->fromId = fromId;
    copy->toId = toId;
    copy->binary = binary;
    copy->m_writerStream.Position(m_writerStream.Position());
    copy->m_readerStream.Position(m_readerStream.Position());
    return copy;
}

void BitMsg::PreCall() { m_readerStream.Position(0); }

}  // namespace Common::BitMsger
