/*
 * Writes the labels of a mana bar and tweens its slider; Refresh leaves its tween in ManaTween,
 * which OnEnabled restarts when the object is shown again.
 */
#include "ui/widgets/UIManaCountForm.h"

#include "engine/runtime/Boxed.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void UIManaCountForm::Init(const std::string& mana) {
    if (ManaText) ManaText->SetText(mana);
}

void UIManaCountForm::Reset() {
    if (NumText) NumText->SetText("0");
    if (slider) slider->SetValue(0);
}

void UIManaCountForm::Refresh(float Num, int scale) {
    if (NumText) NumText->SetText(engine::Boxed(Num).ToString());
    if (!slider) return;
    // An earlier tween still running would go on writing to the same slider.
    if (ManaTween) ManaTween->Kill();
    // A count of 6 at scale 2 ends at 12 / 30 = 0.4.
    ManaTween = engine::Tweens::SliderValue(slider, static_cast<float>(scale) * Num / 30.0f, 1.0f);
    // Kept after it completes, so showing the bar again can replay it.
    ManaTween->SetAutoKill(false);
    ManaTween->SetSnapping(false);
    ManaTween->PlayForward();
}

void UIManaCountForm::OnEnabled() {
    if (ManaTween && ManaTween->IsActive()) ManaTween->Restart();
}
