#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "ui/widgets/SoundGroup.h"

// A scene's named clip groups, played at random on its sound source. The first SoundSys created fills the
// shared map; later ones leave it as it is.
class SoundSys : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "SoundSys";

    static inline engine::Ref<SoundSys> me;
    static inline bool IsPlaySound = true;
    static inline std::map<std::string, SoundGroup> SoundGroupMap;

    SCREEN_FIELDS(SoundSys,
        (engine::Ref<engine::SoundSource>, source)
        (std::vector<SoundGroup>, SoundGroups))

    // A random clip of the named group, once, on me's source; nothing while IsPlaySound is off, for an
    // unknown name or an empty group.
    static void PlaySoundGroup(const std::string& name);
    static void ResetStatics();

    void OnCreated() override;
    // Fills the shared map when it is empty; the first group of a repeated name wins.
    void FillMap();
};
