/*
 * Hands the shared books' answer to the hall-of-fame system when Require yields one.
 */
#include "protocol/book/BookHandlers.h"
#include "net/hooks/BookHook.h"

void ResBooksHandler::Action() {
    if (auto books = Require<BookHook>()) books->ResBooksInfo(SharedMsg());
}
