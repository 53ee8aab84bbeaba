/*
 * Registers the race group's script type; the includes define types which the header only
 * forward-declares, such as BoxDeckCardCtl.
 */
#include "pvp/magic_box/BoxRaceDeckList.h"

#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"

void RegisterBoxRaceDeckListType() { SCREEN_TYPE(BoxRaceDeckList); }
