#include "protocol/book/BookMessages.h"

void RegisterBookMessages(MessageCatalogue& catalogue) { catalogue.AddRequest<ReqBooksYearMessage>(); }
