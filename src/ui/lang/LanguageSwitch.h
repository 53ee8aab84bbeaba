#pragma once

#include <map>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/lang/LanguageEnum.h"

// Among objects prepared per language (tagged with a LanguageEnum member's name), shows only those of one
// language. The sets are static and only grow; destroyed objects leave them at the next ChangLanguage.
class LanguageSwitch : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "LanguageSwitch";

    using ObjectSet = std::vector<engine::Ref<engine::SceneObject>>;

    static std::map<LanguageEnum, ObjectSet>& multilingualObjects();

    // Finds the active objects tagged with each language's member name, adds them to that language's set,
    // switches to the player's language and destroys this component.
    void FlushMultilingualObjects();
    // Activates the objects of `language`'s set and deactivates those of every other set.
    static void ChangLanguage(LanguageEnum language);

    static void ResetStatics();
};
