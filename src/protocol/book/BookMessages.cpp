#include "protocol/book/BookMessages.h"

#include "protocol/book/BookHandlers.h"

void RegisterBookMessages(MessageCatalogue& catalogue) {
    catalogue.AddRequest<ReqBooksYearMessage>();
    // the books' answer
    catalogue.AddResponse<ResBooksMessage, ResBooksHandler>();
}
