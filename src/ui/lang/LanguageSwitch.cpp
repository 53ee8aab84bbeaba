/*
 * Gathers scene objects by their language tag into one static map and switches whole sets on or
 * off. A flush goes through the tags, fills the sets and applies the current language; later
 * switches work on the sets alone. The sets outlive the component that filled them.
 */
#include "ui/lang/LanguageSwitch.h"

#include <algorithm>
#include <string>

#include "engine/objects/SceneObject.h"
#include "ui/UiStatics.h"
#include "ui/lang/LanguageTool.h"

namespace {

[[maybe_unused]] const bool kLanguageSwitchRegistered = RegisterUiStatics();

}  // namespace

std::map<LanguageEnum, LanguageSwitch::ObjectSet>& LanguageSwitch::multilingualObjects() {
    static std::map<LanguageEnum, ObjectSet> sets;
    return sets;
}

void LanguageSwitch::FlushMultilingualObjects() {
    auto& sets = multilingualObjects();
    // Starts at 1 because kMemberNames[0] names no member; value 2, for instance, searches for the
    // tag Language_EN.
    for (std::int32_t v = 1; v <= 11; ++v) {
        const auto language = static_cast<LanguageEnum>(v);
        const std::string tag(languageenum::kMemberNames[static_cast<std::size_t>(v)]);
        for (engine::SceneObject* found : engine::SceneObject::FindAllWithTag(tag)) {
            ObjectSet& set = sets[language];
            engine::Ref<engine::SceneObject> ref(found);
            // A repeated flush can find the same object again, so this keeps one handle per
            // object.
            if (std::find(set.begin(), set.end(), ref) == set.end()) set.push_back(ref);
        }
    }
    ChangLanguage(LanguageTool::CurrentLanguage());
    engine::SceneObject::Destroy(this);
}

void LanguageSwitch::ChangLanguage(LanguageEnum language) {
    auto& sets = multilingualObjects();
    for (auto& [lang, set] : sets) {
        std::erase_if(set, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    }
    for (auto& [lang, set] : sets) {
        // Loops over a copy because SetActive can run scripts that change the set, which would
        // invalidate its iterators.
        const ObjectSet snapshot = set;
        for (const auto& object : snapshot) {
            // The activation of one object may destroy another of the sets; a dead handle is passed over.
            if (engine::SceneObject* o = object.TryGet()) o->SetActive(lang == language);
        }
    }
}

void LanguageSwitch::ResetStatics() { multilingualObjects().clear(); }
