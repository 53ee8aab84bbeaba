/*
 * Loads clip groups into one static map and plays from it by name. The source comes from the
 * SoundSys created last, since OnCreated overwrites me each time, while the groups may come from
 * an earlier one.
 */
#include "ui/widgets/SoundSys.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/SoundSource.h"
#include "foundation/FLogger.h"

void SoundSys::ResetStatics() {
    me = nullptr;
    IsPlaySound = true;
    // Lets the next FillMap load again, since it returns early while the map holds anything.
    SoundGroupMap.clear();
}

void SoundSys::OnCreated() {
    me = this;
    FillMap();
}

void SoundSys::FillMap() {
    if (!SoundGroupMap.empty()) return;
    for (const SoundGroup& group : SoundGroups) {
        if (!SoundGroupMap.emplace(group.Name, group).second) {
            FLogger::LogWarning("SoundSys: a second sound group named \"" + group.Name + "\" is ignored");
        }
    }
}

void SoundSys::PlaySoundGroup(const std::string& name) {
    if (!IsPlaySound) return;
    auto it = SoundGroupMap.find(name);
    if (it == SoundGroupMap.end()) return;
    SoundSys* sys = me.TryGet();
    engine::SoundSource* player = sys ? sys->source.TryGet() : nullptr;
    if (!player) return;
    std::shared_ptr<engine::SoundClip> clip = it->second.RandomClip();
    if (clip) player->PlayOneShot(std::move(clip));
}
