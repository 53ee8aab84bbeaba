#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// The guide's pulsing markers on the battle board: the two strike markers and each side's pair of tips.
// Driven only by the bus: UIBattleGuide (200061, a hint number) shows markers, UIFinishBattleGuide
// (200062) hides them. A component on the template "UI/Guide/UIBattleGuide".
class UIBattleGuideForm : public engine::Script {
public:
    static constexpr const char* kTypeName = "UIBattleGuideForm";
    static constexpr const char* kTemplate = "UI/Guide/UIBattleGuide";

    void OnCreated() override;
    void OnDestroyed() override;

    void playGuide(std::int32_t index);
    void FinishNowGuide();

    engine::Ref<engine::SpriteRenderer> Left_GreenVorn;
    engine::Ref<engine::SpriteRenderer> Left_UpTip;
    engine::Ref<engine::SpriteRenderer> Left_DownTip;
    engine::Ref<engine::SpriteRenderer> Right_GreenVorn;
    engine::Ref<engine::SpriteRenderer> Right_UpTip;
    engine::Ref<engine::SpriteRenderer> Right_DownTip;
    std::shared_ptr<engine::Sequence> _NowSeq;
    std::shared_ptr<engine::Sequence> _NowSeq1;
    std::vector<engine::Ref<engine::SpriteRenderer>> ShowObjs;

private:
    // Shows a marker, lists it and pulses it (alpha 0.5 over 1 s and back, forever).
    std::shared_ptr<engine::Sequence> Pulse(const engine::Ref<engine::SpriteRenderer>& marker);
};

void RegisterUIBattleGuideFormType();
