/*
 * Enters the books request and the handler of its answer in the given catalogue.
 */
#include "protocol/book/BookMessages.h"

#include "protocol/book/BookHandlers.h"

void RegisterBookMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequests<ReqBooksYearMessage>();
    // the books' answer
    catalogue.AddResponses<ResBooksHandler>();
}
