/*
 * Looks up the record-row template by name when the form is created, holds it in recordItem, and
 * registers the type together with its Refresh method.
 */
#include "pvp/ladder/UIPVPChampionRecordForm.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "ui/framework/CustomResources.h"

void UIPVPChampionRecordForm::OnCreated() { recordItem = CustomResources::GetTemplateByName(kRecordItem); }

void RegisterUIPVPChampionRecordFormType() {
    SCREEN_TYPE(UIPVPChampionRecordForm) SCREEN_METHODS(UIPVPChampionRecordForm, Refresh);
}
