#pragma once

#include "protocol/book/BookMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the books' answer: the hall-of-fame system (BookHook) owns the books.
class ResBooksHandler : public SharedHandlerOf<ResBooksMessage> {
public:
    void Action() override;
};
