#include "protocol/book/BookHandlers.h"

void ResBooksHandler::Action() {
    if (auto books = Require<BookHook>()) books->ResBooksInfo(SharedMsg());
}
