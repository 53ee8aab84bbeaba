#include "protocol/Protocol.h"

#include "protocol/system/SystemMessages.h"

namespace protocol {

void RegisterAll(MessageCatalogue& catalogue) {
    RegisterSystemMessages(catalogue);
    // A failed return to a running battle: the id is known, its classes are not defined, and its frames
    // are dropped without a log line. Moves to the battle module's registration when that is written.
    catalogue.AddSilentResponse(105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler");
}

void RegisterAll() {
    MessageCatalogue& catalogue = MessageCatalogue::Instance();
    if (catalogue.Empty()) RegisterAll(catalogue);
}

}  // namespace protocol
