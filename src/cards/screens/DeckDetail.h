#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"
#include "ui/anim/UITextChangeValue.h"

class CardInDeck;
class DeckAttackValue;
class UIManagement;
class UIManaCountForm;
struct DeckRecord;

// The deck editor panel of the card manager: the deck under edit as rows, its name, count, races, combat
// power and mana curve, the one-click build, and the deck dialog with delete, copy and rename.
class DeckDetail : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "DeckDetail";
    static constexpr const char* kRowTemplate = "UI/CardManager/CardDetail";
    static constexpr const char* kManaTemplate = "UI/CardManager/UIManaCountForm";
    static constexpr std::int32_t kRows = 30;
    static constexpr std::int32_t kManaBars = 6;
    // A name may hold this many UTF-8 bytes.
    static constexpr std::size_t kNameBytes = 12;
    // Scrolling speed of the rows, units a second, and a row's height.
    static constexpr float kScrollSpeed = 2520.0f;
    static constexpr float kRowHeight = 105.0f;
    static constexpr const char* kAttackValueTemplate = "AttackValueText";
    static constexpr const char* kTwinkleMat = "Sprites/UI/NewCardBase/TwinkleMat/";
    // The stars over the race pictures of a full all-twinkle deck.
    static constexpr float kStarScale = 0.84f;

    static inline engine::InstanceSlot<DeckDetail> Instance;

    SCREEN_FIELDS(DeckDetail,
        (engine::Ref<engine::Button>, DeckBtn)
        // The images of the one-click and the save buttons, greyed while a demonstration plays.
        (engine::Ref<engine::Image>, optimizationBut)
        (engine::Ref<engine::Image>, serverBut)
        (engine::Ref<engine::Button>, DeleteDeckBtn)
        (engine::Ref<engine::Button>, RenameBtn)
        (engine::Ref<engine::Button>, CopyBtn)
        (engine::Ref<engine::Button>, RemoveRaceBtn)
        (engine::Ref<engine::SceneObject>, DialogObj)
        (engine::Ref<engine::Text>, DeckNameText)
        (engine::Ref<engine::Image>, Race1Icon)
        (engine::Ref<engine::Image>, Race2Icon)
        (engine::Ref<engine::Text>, Race1NumText)
        (engine::Ref<engine::Text>, Race2NumText)
        (engine::Ref<engine::Button>, MaskBtn)
        (engine::Ref<engine::Text>, DeckOptionText)
        (engine::Ref<engine::SceneObject>, DeckTipObj)
        (engine::Ref<engine::Text>, CardNowNum)
        (engine::Ref<engine::Text>, CardTotalNum)
        (engine::Ref<UITextChangeValue>, combatValue)
        (engine::Ref<engine::Text>, CombatPowerText)
        (engine::Ref<engine::UiRect>, CardInGroupTrans)
        (engine::Ref<engine::Transform>, ManaBgTran)
        (engine::Ref<engine::SceneObject>, ChangeNameObj)
        (engine::Ref<engine::TextInput>, ChangeNameInput)
        (engine::Ref<engine::Button>, ChangeConfirmBtn)
        (engine::Ref<engine::Button>, ChangeCancelBtn)
        (engine::Ref<engine::SceneObject>, RaceRemoveObj)
        (engine::Ref<engine::Image>, DeckRace1)
        (engine::Ref<engine::Image>, DeckRace2)
        (engine::Ref<engine::Text>, DeckRace1Text)
        (engine::Ref<engine::Text>, DeckRace2Text)
        (engine::Ref<engine::Transform>, AttackContent)
        (engine::Ref<engine::Button>, CombatValueExplain)
        (engine::Ref<engine::SceneObject>, Explain)
        (engine::Ref<engine::Text>, ExplainText)
        (engine::Ref<engine::Image>, TwinkleBack)
        (engine::Ref<engine::Transform>, RaceStar1)
        (engine::Ref<engine::Transform>, RaceStar2)
        (std::shared_ptr<engine::Template>, templateAttackValue))

    std::int32_t mAttackValue = 0;
    bool IsAdjustingDeck = false;
    std::vector<engine::Ref<CardInDeck>> mCacheCardList;
    std::int32_t DisplayerNum = 0;
    std::vector<engine::Ref<UIManaCountForm>> ManaList;
    std::array<std::int32_t, kManaBars> ManaArray{};
    bool isOptionBuild = false;
    bool isShowTip = false;
    engine::Ref<UIManagement> DeckUIment;
    engine::Ref<UIManagement> ExplaionUIment;
    engine::TweenPtr ScrollTween;
    engine::TweenPtr AttackTween;
    engine::Ref<DeckAttackValue> deckAttackValue;

    void Refresh(const std::shared_ptr<DeckRecord>& deck);
    void RefreshDeckShow(std::int32_t id);
    void CalcMana();
    // The race header: the deck's races in ascending order with their card counts; one race shows in the
    // second slot.
    void RefreshRaceIcon();
    // The one-click action: rebuild a recommended deck, fill a short one, optimise a full one, build an
    // empty one for its races, or ask for the races.
    void DeckOptions();
    // OK of the shortage warning: fill anyway.
    void Click();
    void PlayMove();
    void ResetTran();
    void LerpMoveDeck(std::int32_t i);
    void ShowDialog();
    void HideDialog();
    // The combat power explanation: the power of one card of each rarity.
    void OpenCombatValueExplain();
    void CloseExplain();
    void RemoveDeck();
    // The race-removal part of the dialog: one picture per race of the deck with its card count.
    void RaceRemoveFromDeck();
    // Strip every card of the first or second listed race.
    void RemoveDeckRace1();
    void RemoveDeckRace2();
    void CopyDeck();
    void ShowChangeNameObj();
    void CheckChangeName(std::string str);
    void ChangeName();
    void CancelChangeName();
    CardInDeck* GetCardInDeck(std::int32_t id);
    // true: the one-click and save buttons take pointer input with no material; false: grey and deaf.
    void SetButtonStart(bool isSure);
    // The label key of the one-click button for a deck of `cards` cards.
    static std::string_view OptionKey(std::int32_t cards);
    // The mana bar of a cost.
    static std::int32_t ManaBar(std::int32_t cost);

    void OnCreated() override;
    void OnStarted() override;

    static void ResetStatics() { Instance.Reset(); }

    // Makes the rows and bars once; the card manager asks for it before it hides itself on its first frame.
    void Init();

private:
    void SetOptionLabel(std::string_view key);
    // The change display and the counted roll of a power change while the deck is adjusted.
    void ShowPowerChange(std::int32_t old, std::int32_t power, std::int32_t start);
    // The header's look for a full deck of twinkle copies only, or the plain one.
    void RefreshTwinkleLook(bool twinkle);
    void SetNameField(const std::string& text);
    // The three content checks of a name; false (with the message shown and the field emptied) on a hit.
    bool CheckContent(const std::string& s);
    std::shared_ptr<engine::Template> rowTemplate_;
    std::shared_ptr<engine::Template> manaTemplate_;
    bool initialised_ = false;
};

// The text rules of deck names, kept apart for their tests.
namespace decknames {
// Unicode White_Space trimmed from both ends.
std::string Trim(const std::string& text);
// The first min(6, UTF-16 length - 1) units of `text`, never half of a surrogate pair.
std::string Cut(const std::string& text);
// Whether the text holds a code point above U+FFFF.
bool HasSupplementary(const std::string& text);
}  // namespace decknames

void RegisterDeckDetailType();
