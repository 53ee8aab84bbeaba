/*
 * Looks both systems up in the hub on each call, so a caller gets the hub's present one.
 */
#include "guild/GuildServices.h"

#include "app/core/GameCenter.h"
#include "guild/LabourUnionSystem.h"
#include "guild/PopupTipsSystem.h"

LabourUnionSystem* CurrentLabourUnionSystem() {
    return GameCenter::System<LabourUnionSystem>(GameCenter::labourUnionSystem);
}

PopupTipsSystem* CurrentPopupTipsSystem() { return GameCenter::System<PopupTipsSystem>(GameCenter::popupTipsSystem); }
