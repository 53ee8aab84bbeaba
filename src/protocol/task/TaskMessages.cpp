#include "protocol/task/TaskMessages.h"

#include "protocol/task/TaskHandlers.h"

void RegisterTaskMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDeleteTaskMessage, ResDeleteTaskHandler>();
}
