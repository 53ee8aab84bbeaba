#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/ByteBuffer.h"
#include "foundation/Singleton.h"
#include "net/LinkSettings.h"
#include "net/Message.h"
#include "net/SendQueue.h"

// The client of the main game-server link: here its send side. A request frame is a 16-byte header of
// big-endian words (total length - 4, check word, message id, 0) and the request's fields.
class Networker : public Singleton<Networker> {
public:
    static constexpr std::int32_t MAX_BUFFER_LENGTH = 268435455;

    Networker() = default;

    // The queue the client flushes to its socket. None: sends are refused with an error line.
    void SetSendQueue(std::shared_ptr<SendQueue> queue);
    void SetLinkSettings(const LinkSettings& settings);
    LinkSettings Settings() const;

    // The request frame of `aSendMsgObj` built with the current send counter (which it does not change);
    // none for no message or a frame of MAX_BUFFER_LENGTH bytes or more. BeanEncodeError when the fields
    // cannot be written.
    std::unique_ptr<ByteBuffer> ObjToBuffer(const Message* aSendMsgObj);

    // Frames the request, posts it to the send queue and counts it, as one step under the send lock, so
    // the counters of the frames follow their order in the queue whichever thread sends. `msgID` is only
    // logged. A request that cannot be framed or queued is reported in one error line naming its id and
    // the reason; then nothing is queued, the counter is unchanged and the result is false.
    bool SendMessage(const Message* msgObj, std::int32_t msgID);
    bool SendMessage(const Message& msgObj, std::int32_t msgID) { return SendMessage(&msgObj, msgID); }

    // The next frame is built with counter 0; the client calls it on every successful connect.
    void ReInitSocketCounter();
    std::int32_t SendCounter() const;

private:
    std::unique_ptr<ByteBuffer> Frame(const Message& message, std::int32_t counter, const LinkSettings& settings) const;

    mutable std::mutex lockSendBuffer;
    std::int32_t msgSendCounter = 0;
    std::shared_ptr<SendQueue> sendQueue_;
    LinkSettings settings_;
};
