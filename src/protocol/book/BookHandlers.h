#pragma once

#include "net/hooks/BookHook.h"
#include "protocol/book/BookMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handler of the books' answer: the hall-of-fame system (BookHook) owns the books.
FORWARD_HANDLER(ResBooksHandler, ResBooksMessage, BookHook, ResBooksInfo);
