/*
 * Finds the hub's task, buff and card-point systems as this layer's own types; callers must check
 * for null, since a system may not exist yet.
 */
#include "rewards/RewardsServices.h"

#include "app/core/GameCenter.h"
#include "rewards/tasks/TaskSystem.h"
#include "rewards/welfare/BuffSystem.h"
#include "rewards/welfare/IntegralSystem.h"

TaskSystem* CurrentTaskSystem() { return GameCenter::System<TaskSystem>(GameCenter::taskSystem); }
BuffSystem* CurrentBuffSystem() { return GameCenter::System<BuffSystem>(GameCenter::buffSystem); }
IntegralSystem* CurrentIntegralSystem() { return GameCenter::System<IntegralSystem>(GameCenter::integralSystem); }
