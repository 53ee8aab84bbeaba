/*
 * Adds the task module's message types to the catalogue, the responses through their handler types
 * and the requests by themselves.
 */
#include "protocol/task/TaskMessages.h"

#include "protocol/task/TaskHandlers.h"

void RegisterTaskMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponses<ResDeleteTaskHandler, ResTaskInfoHandler, ResTaskChangeHandler, ResTaskRewardHandler,
                           ResLivenessHandler, ResLivenessRewardHandler, ResLivenessChangeHandler>();
    catalogue.AddRequests<ReqTaskRewardMessage, ReqLivenessMessage, ReqLivenessRewardMessage>();
}
