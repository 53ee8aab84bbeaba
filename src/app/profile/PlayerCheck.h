#pragma once

#include <cstdint>
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "foundation/Singleton.h"

class ShowInfo;

// Opens another player's card: the card form is created once and reused; the form itself belongs to the
// social layer, reached through its hooks.
class PlayerCheck : public Singleton<PlayerCheck> {
public:
    static constexpr const char* kTemplate = "UI/Social/UIPlayerCheckForm";

    // The card form's object, none until first loaded.
    engine::Ref<engine::SceneObject> m_uiForm;

    // Shows that player's card, under `parent` when one is given; the own id shows nothing.
    void Show(engine::SceneObject* parent, std::shared_ptr<ShowInfo> info, std::int64_t playerID);
    // Creates the card form once, hidden, under `parent` or the lobby's root.
    void LoadTemplate(engine::SceneObject* parent);
};
