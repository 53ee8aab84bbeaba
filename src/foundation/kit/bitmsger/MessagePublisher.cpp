/*
 * Keeps the ordered list of handlers and runs a message through it. Changes to the list are
 * refused while m_delivering is set, which DeliveryScope does around a tick, a flush or an erase.
 * A direct Call leaves that flag alone, so its handlers may change the list.
 */
#include "foundation/kit/bitmsger/MessagePublisher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"

namespace Common::BitMsger {

void MessagePublisher::RefuseWhileDelivering(const char* operation) const {
    if (m_delivering) {
        throw engine::InvalidOperationError(std::string(operation) +
                                            " is not allowed while the publisher is delivering its messages.");
    }
}

bool MessagePublisher::RegisterCallback(const HandlerType& handler) {
    // Checked before the delivery state, so a null handler is reported as such even during a tick.
    if (handler.IsNull()) throw engine::ArgumentNullError("handler");
    RefuseWhileDelivering("RegisterCallback");
    if (std::find(m_callbackTable.begin(), m_callbackTable.end(), handler) != m_callbackTable.end()) return false;
    m_callbackTable.push_back(handler);
    return true;
}

bool MessagePublisher::UnregisterCallback(const HandlerType& handler) {
    RefuseWhileDelivering("UnregisterCallback");
    const auto it = std::find(m_callbackTable.begin(), m_callbackTable.end(), handler);
    if (it == m_callbackTable.end()) return false;
    m_callbackTable.erase(it);
    return true;
}

void MessagePublisher::ClearAllRegisterInfo() {
    RefuseWhileDelivering("ClearAllRegisterInfo");
    m_callbackTable.clear();
}

bool MessagePublisher::Call(BaseMessage& msg) {
    // The try encloses the whole loop, so a throwing handler also misses its own PostCall. The
    // exception stops here, and the queue walk that made the call goes on to its next message.
    try {
        // By index, with a copy of each handler: a direct Call (outside a tick) may change the table.
        for (std::size_t i = 0; i < m_callbackTable.size(); ++i) {
            const HandlerType handler = m_callbackTable[i];
            msg.PreCall();
            handler.Invoke(msg);
            msg.PostCall();
        }
    } catch (const std::exception& e) {
        Common::ULogFile::sharedInstance()->LogException(e);
    } catch (...) {
        Common::ULogFile::sharedInstance()->LogException(engine::GeneralError("A message handler failed."));
    }
    return true;
}

}  // namespace Common::BitMsger
