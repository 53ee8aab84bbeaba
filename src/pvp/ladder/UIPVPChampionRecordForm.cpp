#include "pvp/ladder/UIPVPChampionRecordForm.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateTypes.h"
#include "ui/framework/CustomResources.h"

void UIPVPChampionRecordForm::OnCreated() { recordItem = CustomResources::GetTemplateByName(kRecordItem); }

void RegisterUIPVPChampionRecordFormType() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<UIPVPChampionRecordForm>()) return;
    types.Register<UIPVPChampionRecordForm>(std::string(UIPVPChampionRecordForm::kTypeName))
        .Method("Refresh", &UIPVPChampionRecordForm::Refresh);
    engine::TemplateTypes::Of<UIPVPChampionRecordForm>()
        .Field("m_transform", &UIPVPChampionRecordForm::m_transform)
        .Field("m_itemContent", &UIPVPChampionRecordForm::m_itemContent);
}
