#include "pvp/magic_box/BoxRaceDeckList.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"

void RegisterBoxRaceDeckListType() {
    auto& types = engine::TypeRegistry::Current();
    if (types.Find<BoxRaceDeckList>()) return;
    types.Register<BoxRaceDeckList>(std::string(BoxRaceDeckList::kTypeName));
    engine::TemplateTypes::Of<BoxRaceDeckList>()
        .Field("RaceIcon", &BoxRaceDeckList::RaceIcon)
        .Field("RaceCount", &BoxRaceDeckList::RaceCount)
        .Field("layout", &BoxRaceDeckList::layout);
}
