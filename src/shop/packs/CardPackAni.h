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
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

class CardInPack;
class UIBoonForm;
class UIManagement;
class UIPrieceForm;
class UIRecommendCardsTips;

// The pack opening screen: the five cards of a bought pack in five slots with their rarity marks and
// effects, the buy-again buttons, the card-point bar and the recommended-deck tips. The hub adds it to
// the model "Model/UI/cardain_all_2" on the first opening and keeps it, hidden, for every later one.
// Main thread only.
class CardPackAni : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardPackAni";
    static constexpr std::int32_t CardPackCount = 5;
    static constexpr const char* kAnimState = "Animation_cardain_all";
    static constexpr const char* kCurrencyBar = "UI/UIPrieceForm";
    static constexpr float kTipY = -167;
    using Ints = std::array<std::int32_t, CardPackCount>;
    using Flags = std::array<bool, CardPackCount>;

    // The statistic types of the first openings.
    static constexpr std::int32_t kNewbiePack = 1;
    static constexpr std::int32_t kJourneyPack = 2;
    static constexpr std::int32_t kAdvancedPack = 3;
    static constexpr std::int32_t kDiamondPack = 4;
    static constexpr std::int32_t kElitePack = 5;

    SCREEN_FIELDS(CardPackAni, (float, TipPopupInterval, 2.1f))
    static inline engine::InstanceSlot<CardPackAni> Instance;

    std::array<engine::Ref<engine::Transform>, CardPackCount> m_packCard;
    std::shared_ptr<engine::Template> m_cardUI;
    engine::Ref<engine::Button> m_clostBtn;
    engine::Ref<engine::Button> m_goldBtn;
    engine::Ref<engine::Button> m_diamond;
    engine::Ref<engine::Button> m_dustBtn;
    engine::Ref<engine::Button> m_shareFB;
    engine::Ref<engine::Button> m_shareQQ;
    engine::Ref<engine::SceneObject> m_shareQQIcon;
    engine::Ref<engine::SceneObject> m_shareLogo;
    std::shared_ptr<engine::Template> m_whiteParticle;
    std::shared_ptr<engine::Template> m_blueParticle;
    std::shared_ptr<engine::Template> m_purpleParticle;
    std::shared_ptr<engine::Template> m_orangeParticel;
    std::shared_ptr<engine::Template> m_blueParticle1;
    std::shared_ptr<engine::Template> m_purpleParticle1;
    std::shared_ptr<engine::Template> m_orangeParticel1;
    engine::Ref<engine::SceneObject> m_progressSliderObj;
    engine::Ref<engine::Button> m_button;
    engine::Ref<UIBoonForm> m_buttonObj;
    engine::Ref<engine::Image> m_packBg;
    engine::Ref<UIManagement> uiment;
    engine::Ref<UIPrieceForm> mUIPrieceForm;
    engine::Ref<engine::SceneObject> RecommendBut;
    engine::Ref<UIRecommendCardsTips> uiRecommendCardsTips;
    // Recommended deck id to the owned cards of that deck, in the order the decks were found.
    Map<std::int32_t, std::int32_t> numMap;
    // The border effect of each card of the current opening; empty entries for cards without one.
    std::vector<engine::Ref<engine::SceneObject>> tempPar;

    // The screen's elements it looks up under its root.
    static const std::vector<std::string>& ChildPaths();
    static std::string SlotPath(std::int32_t i) { return "card_" + std::to_string(i) + "/card01 (2)"; }
    // The tile in slot i (0 to 4); none when the slot has none.
    CardInPack* Tile(std::int32_t i) const;

    // ---- the opening ----
    void OpenPack(const Ints& cardIds, const Flags& newFlags, const Ints& dust, const Ints& copies);
    void Play();
    void OKend();
    void ShareFB();
    // Every border effect of the current opening that still exists is active again.
    void ReactivateCards();

    // ---- results and buy again ----
    void Refresh();
    bool isTodayOver() const;
    void onBuyGold();
    void onBuyDust();
    void onBuyDiamond();
    void RefreshCard(std::int32_t packId);
    void PlayCardRecommend(const std::vector<std::int32_t>& keptCardIds);
    engine::Routine ShowSlider();
    std::int32_t ProgressSlider() const;
    void ShowUIBoonForm();
    void OnGetIntoRecommend();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void BuyAgain(std::int32_t currency);
    void HideTip();
    void HideBuyButtons();
    void StarterBlessingOk();
    void ClearOldEffects();
    void SendStatistic() const;

    engine::Ref<engine::Animator> animator;
    // Every effect object the current opening made, so that showing the screen removes only older ones.
    std::vector<engine::Ref<engine::SceneObject>> currentEffects;
    bool boonBound = false;
};

void RegisterCardPackAniType();
