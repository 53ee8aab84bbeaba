#include "protocol/task/TaskMessages.h"

#include "protocol/task/TaskHandlers.h"

void RegisterTaskMessages(MessageCatalogue& catalogue) {
    catalogue.AddResponse<ResDeleteTaskMessage, ResDeleteTaskHandler>();
    catalogue.AddResponse<ResTaskInfoMessage, ResTaskInfoHandler>();
    catalogue.AddResponse<ResTaskChangeMessage, ResTaskChangeHandler>();
    catalogue.AddResponse<ResTaskRewardMessage, ResTaskRewardHandler>();
    catalogue.AddResponse<ResLivenessMessage, ResLivenessHandler>();
    catalogue.AddResponse<ResLivenessRewardMessage, ResLivenessRewardHandler>();
    catalogue.AddResponse<ResLivenessChangeMessage, ResLivenessChangeHandler>();
    catalogue.AddRequest<ReqTaskRewardMessage>();
    catalogue.AddRequest<ReqLivenessMessage>();
    catalogue.AddRequest<ReqLivenessRewardMessage>();
}
