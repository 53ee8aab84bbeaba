/*
 * Counts the week task screen as shown only while its owner exists and is active in the hierarchy.
 */
#include "guild/forms/GuildForms.h"

#include "engine/objects/SceneObject.h"

bool UIGuildWeekTaskForm::IsShow() const { return Owner() != nullptr && Owner()->ActiveInHierarchy(); }
