#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"

// The hall-of-fame module (134): the books request.

// Asks for the hall-of-fame books; the lobby's book button sends it when the books have not arrived yet.
class ReqBooksYearMessage : public MessageOf<ReqBooksYearMessage, 134201> {
public:
private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V&) {}
};

// Registers the messages of this file (with the handlers of its answers).
void RegisterBookMessages(MessageCatalogue& catalogue);
