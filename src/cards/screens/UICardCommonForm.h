#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "assets/models/SkeletonModelMgr.h"
#include "cards/screens/CardBase.h"
#include "cards/screens/UISplash.h"
#include "engine/objects/Ref.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class T_cardactionResolve;

// The card face: every screen that shows a whole card instantiates "UI/CardManager/UICardCommonForm" and
// draws a card into it. Art is a sprite, or a skeleton portrait of a unit card while the skeleton switch
// is on; twinkle cards get their foil materials. Offers click and drag hooks, a pulsing recommended sign
// and a flash through the splash fader.
class UICardCommonForm : public CardBase {
public:
    static constexpr std::string_view kTypeName = "UICardCommonForm";
    static constexpr const char* kTemplate = "UI/CardManager/UICardCommonForm";

    SCREEN_FIELDS(UICardCommonForm,
        (engine::Ref<engine::Text>, CostText)
        (engine::Ref<engine::Text>, NameText)
        (engine::Ref<engine::Image>, CardBg)
        (engine::Ref<engine::Image>, UnitFrame)
        (engine::Ref<engine::Image>, MagicFrame)
        (engine::Ref<engine::Image>, CardTitle)
        (engine::Ref<engine::Image>, RaceBg)
        (engine::Ref<engine::Image>, decorateBg)
        (engine::Ref<engine::Image>, Icon)
        (engine::Ref<engine::Image>, RarityIcon)
        (engine::Ref<engine::Image>, RaceIcon)
        (engine::Ref<engine::Image>, AttackIcon)
        (engine::Ref<engine::Image>, LifeIcon)
        (engine::Ref<engine::Image>, LightImage)
        (engine::Ref<engine::Text>, InfoText)
        (engine::Ref<engine::Text>, ATKNumText)
        (engine::Ref<engine::Text>, HPNumText)
        (engine::Ref<engine::SceneObject>, RecommendSign)
        // The rarity of the card drawn last.
        (std::int32_t, RaceIndex, 0)
        (engine::Ref<engine::Button>, CardBtn)
        (engine::Ref<engine::PointerRelay>, CardEvent))
    ModelHandle skeletonUnit;
    std::shared_ptr<T_cardactionResolve> cardBean;
    engine::TweenPtr mTween;
    std::unique_ptr<UISplash> uiSplash;
    Callback<engine::SceneObject*> splashWaitCallback;
    Callback<engine::SceneObject*> splashOutCallback;

    void Refresh(std::int32_t CardId, std::int32_t ID) override;
    void Refresh(std::shared_ptr<CardInfo> card) override;

    // The face's button is switched on while it has a click and off without one, so a face nobody clicks
    // leaves presses and clicks to the object holding it.
    void AddOnClick(Callback<> action);
    void RemoveClick();
    // Drag entries on `CardEvent`; the shared face's relay passes on every kind it has no entry for, so
    // the holder keeps the drags until one of these is called.
    void AddOnBeginDrag(std::function<void(engine::PointerData&)> action);
    void AddDrag(std::function<void(engine::PointerData&)> action);
    void AddOnEndDrag(std::function<void(engine::PointerData&)> action);

    void StartSplash(float speed, float waittime, Callback<engine::SceneObject*> callback,
                     Callback<engine::SceneObject*> outCallback);
    void StartRecommendSign();
    void EndRecommendSign();

    void OnFrame(float dt) override;
    void OnDestroyed() override;

    // Whether a skeleton name from the card action table may name a portrait: a logical name of the asset
    // catalogue, never a path ("..", a leading slash or backslash, or a NUL are refused).
    static bool IsSafeSkeletonName(std::string_view name);

private:
    // Step 3: false when drawing stops (no action row, or no portrait could be made).
    bool DrawSkeleton(const dCard& def);
    void DrawSprite(const dCard& def, std::int32_t baseId);
    void DrawPieces(const CardInfo& card, const dCard& def, bool twinkle);
    // Gives the portrait back to the model cache and forgets it and its row, so a later draw of the same
    // card builds a new one instead of moving a model another view may hold.
    void ReleasePortrait();
};

// The lock state of a skeleton portrait on a card-pack or pay item: locked plays "static" dimmed, unlocked
// "idle" with its effect shown.
class UICardSkeleton : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UICardSkeleton";

    SCREEN_FIELDS(UICardSkeleton,
        (engine::Ref<engine::SceneObject>, skeletonEffect))
    engine::Ref<engine::SkeletonUi> SkeletonView;
    bool HasAnimationState() const;

    void InitSkeleton();
    void RefeshSkeleton(bool isLock);
    void RefreshPayItem(bool isLock) { RefeshSkeleton(isLock); }

private:
    bool stateBound_ = false;
};

// An older card face that binds its child graphics by path; kept for templates that carry it.
class CardBaseOld : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardBaseOld";

    engine::Ref<engine::Image> RaceBg;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> RarityIcon;
    engine::Ref<engine::Image> RaceIcon;
    engine::Ref<engine::Image> RaceDescIcon;
    engine::Ref<engine::Image> AttackIcon;
    engine::Ref<engine::Image> LifeIcon;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> InfoText;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Text> ATKNumText;
    engine::Ref<engine::Text> HPNumText;
    std::shared_ptr<CardInfo> cardInfo;

    virtual void OnAwake();
    void OnCreated() override { OnAwake(); }
};

void RegisterCardFaceTypes();
