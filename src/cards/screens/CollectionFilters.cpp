// The cost and race buttons of the collection filters.
#include <string>

#include "app/core/StoredPrefs.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/RaceFilter.h"
#include "cards/screens/RaceRank.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UIRaceSelectForm.h"
#include "config/BattleDataEnums.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace collectionfilters {

using cardscreenparts::BindClick;

}  // namespace collectionfilters

// ---- cost button ----

void ManaFilter::OnCreated() {
    mManaImage = CustomResources::GetSpriteByName(kSelected);
    mSelfImage = CustomResources::GetSpriteByName(kUnselected);
    ManaBtn = Owner()->GetComponent<engine::Button>();
    ManaImage = Owner()->GetComponent<engine::Image>();
    // Fills the remaining part references from the object tree, such as the number text on a child
    // object.
    FindParts(Owner());
}

void ManaFilter::OnStarted() { collectionfilters::BindClick(this, ManaBtn, &ManaFilter::FilterCard); }

// There is no check for an earlier selection, so a second click reports the same value again. The
// sprite changes before the callback runs, so a CancelSelect made from within the callback has the
// last word on the look.
void ManaFilter::FilterCard() {
    if (engine::Image* image = ManaImage.TryGet()) image->SetSprite(mManaImage);
    if (SelectMana) SelectMana(ManaFilterIndex);
}

// Restores the unselected picture and nothing else: no callback runs and no preference is written.
void ManaFilter::CancelSelect() {
    if (engine::Image* image = ManaImage.TryGet()) image->SetSprite(mSelfImage);
}

// ---- race tab of the card manager ----

void UIRaceSelectForm::OnCreated() {
    collectionfilters::BindClick(this, RaceFilterBtn, &UIRaceSelectForm::FilterCard);
    SetHighlight(false);
}

void UIRaceSelectForm::OnStarted() {
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIRefreshRace,
        Callback<std::int32_t>(engine::Ref<UIRaceSelectForm>(this), &UIRaceSelectForm::RefreshRace));
    // Remembers that the handler was added, so a tab destroyed before it ever started does not try
    // to remove one.
    registered_ = true;
}

void UIRaceSelectForm::OnDestroyed() {
    if (!registered_) return;
    // Built from the same object and method as in OnStarted, so that it names the same handler;
    // change both places together.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRefreshRace,
        Callback<std::int32_t>(engine::Ref<UIRaceSelectForm>(this), &UIRaceSelectForm::RefreshRace));
}

void UIRaceSelectForm::Refresh(std::int32_t Index) {
    RaceIndex = Index;
    // The tab for -1 selects itself as soon as it is filled. Any other index leaves the selection
    // and highlight as they were until the next broadcast.
    if (Index == -1) RefreshRace(-1);
    if (engine::Image* icon = RaceIcon.TryGet()) {
        icon->SetSprite(UITool::GetRaceIcon(static_cast<RaceEnum>(RaceIndex)));
        // Must follow SetSprite, since the native size is that of the sprite now set.
        icon->SetNativeSize();
    }
}

// Each started tab gets the same broadcast and compares it with its own race: for 3, the tab of
// race 3 lights up and the others go dark. No preference is written and SelectRace is not called,
// so a SelectRace receiver may broadcast without starting a loop.
void UIRaceSelectForm::RefreshRace(std::int32_t index) {
    isSelected = index == RaceIndex;
    SetHighlight(isSelected);
}

void UIRaceSelectForm::FilterCard() {
    if (isSelected) return;
    // The flag and the stored preference are set before SelectRace runs, so the receiver already
    // finds this race chosen and a nested click on this tab returns at once.
    isSelected = true;
    StoredPrefs::Race(RaceIndex).Set(1);
    if (SelectRace) SelectRace(RaceIndex);
    SetHighlight(true);
}

// Clears the flag and the stored choice; the highlight is left to RefreshRace.
void UIRaceSelectForm::CancelSelect() {
    isSelected = false;
    StoredPrefs::Race(RaceIndex).Set(0);
}

void UIRaceSelectForm::SetHighlight(bool on) {
    if (engine::Image* bg = BgIcon.TryGet()) {
        engine::Color c = bg->GetColor();
        // Changes the alpha alone, so the background keeps the colour given by its template while
        // it is hidden.
        c.a = on ? 1.0f : 0.0f;
        bg->SetColor(c);
    }
}

// ---- race button of the shard browser ----

std::string RaceFilter::SpriteName(std::int32_t race, bool selected) {
    // A negative race leaves the number out: (3, false) gives "UI/Common/btn_race_img3_n" and (-1,
    // true) gives "UI/Common/btn_race_img_L".
    return "UI/Common/btn_race_img" + (race >= 0 ? std::to_string(race) : std::string()) + (selected ? "_L" : "_n");
}

void RaceFilter::OnCreated() {
    FindParts(Owner());
    // The button sits on the icon's object, so FindParts has to run first, and the click can be
    // bound only after this line.
    if (engine::Image* icon = IconImage.TryGet()) RaceFilterBtn = icon->Owner()->GetComponent<engine::Button>();
    collectionfilters::BindClick(this, RaceFilterBtn, &RaceFilter::FilterCard);
    mGary = engine::Color(0.494f, 0.494f, 0.494f, 1);
    mLockColor = engine::Color(0, 0, 0, 0.5f);
}

void RaceFilter::OnStarted() {
    engine::Image* icon = IconImage.TryGet();
    if (isSelected && icon != nullptr) icon->SetColor(engine::Color::white);
    if (engine::Button* button = RaceFilterBtn.TryGet()) button->SetInteractable(!isLocked);
    // Comes last so that the lock tint wins over the white of a selected button.
    if (isLocked && icon != nullptr) icon->SetColor(mLockColor);
}

// Gives the button its race and unlocks it. An earlier selection survives and decides which of the
// two sprites is shown, so both must be loaded before Show.
void RaceFilter::Refresh(std::int32_t Index) {
    RaceIndex = Index;
    if (engine::Image* lock = LimteIcon.TryGet()) lock->Owner()->SetActive(false);
    isLocked = false;
    noSelectSprite = CustomResources::GetSpriteByName(SpriteName(RaceIndex, false));
    SelectSprite = CustomResources::GetSpriteByName(SpriteName(RaceIndex, true));
    if (isSelected) {
        Show(SelectSprite, engine::Color::white);
    } else {
        Show(noSelectSprite, mGary);
    }
    if (engine::Button* button = RaceFilterBtn.TryGet()) button->SetInteractable(true);
}

void RaceFilter::FilterCard() {
    // Repeated here because FilterCard can also be called directly, where the button's
    // interactable state stops nothing.
    if (isLocked || isSelected) return;
    isSelected = true;
    if (engine::Button* button = RaceFilterBtn.TryGet()) button->SetInteractable(false);
    StoredPrefs::Race(RaceIndex).Set(1);
    Show(SelectSprite, engine::Color::white);
    // Runs last, so a receiver that calls CancelSelect on this button finds the selection complete
    // and can undo it whole.
    if (SelectRace) SelectRace(RaceIndex);
}

// Reverses FilterCard step by step, but does not tell SelectRace.
void RaceFilter::CancelSelect() {
    isSelected = false;
    Show(noSelectSprite, mGary);
    StoredPrefs::Race(RaceIndex).Set(0);
    if (engine::Button* button = RaceFilterBtn.TryGet()) button->SetInteractable(true);
}

// Sprite and tint are set together, so a white tint never stays on the unselected picture.
void RaceFilter::Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Color tint) {
    if (engine::Image* icon = IconImage.TryGet()) {
        icon->SetSprite(sprite);
        icon->SetColor(tint);
    }
}

void RegisterCollectionFilterTypes() {
    SCREEN_TYPE(ManaFilter)
        SCREEN_METHODS(ManaFilter, FilterCard, CancelSelect);
    SCREEN_TYPE(UIRaceSelectForm) SCREEN_METHODS(UIRaceSelectForm, FilterCard);
    SCREEN_TYPE(RaceFilter)
        SCREEN_METHODS(RaceFilter, FilterCard, CancelSelect);
    SCREEN_TYPE(RaceRank);
}
