/*
 * Drives the recommended-deck tip and the card lines of a deck's detail. Each entry of the tip
 * updates CurDeckNum, sets the arrow and draws the count, and those that announce something also
 * call ShowTip, which plays one reusable slide and starts the stay timer. OnFrame runs that timer
 * and plays the slide backwards when it expires. SetRecommendInfo fills the tip without sliding
 * and sets the count that the next RefreshRecommendInfo compares with. A card line makes its own
 * card face at creation and then redraws on RefreshShow.
 */
#include "cards/screens/UIRecommendCardsTips.h"

#include <array>
#include <string>

#include "cards/model/CardSystem.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/DeckRecord.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace recommendtips {

constexpr const char* kFolder = "UI/CardControl/";
constexpr const char* kArrowUp = "UI/CardControl/arrow_up";
constexpr const char* kArrowDown = "UI/CardControl/arrow_down";
constexpr std::array<const char*, 2> kFrames = {"UI/CardControl/recommend_frame_01", "UI/CardControl/recommend_frame_02"};
constexpr std::array<const char*, 3> kBgs = {"recommend_bg_01", "recommend_bg_02", "recommend_bg_03"};
constexpr std::array<const char*, 3> kTipBgs = {"recommend_tip_01", "recommend_tip_02", "recommend_tip_03"};
constexpr const char* kCardFace = "UI/CardManager/UICardCommonForm";
// Slide targets (anchored Y) and durations of the entries that show the tip.
constexpr float kRefreshY = -17.0f;
constexpr float kOptimizeY = 0.0f;
constexpr float kShopY = 258.0f;
constexpr float kSlideSeconds = 0.3f;

// A type outside the three pages asks for the bare folder, which names no sprite.
std::shared_ptr<engine::Sprite> ByType(const std::array<const char*, 3>& names, std::int32_t type) {
    std::string name = kFolder;
    if (type >= 0 && type < static_cast<std::int32_t>(names.size())) name += names[static_cast<std::size_t>(type)];
    return CustomResources::GetSpriteByName(name);
}

// Maps a twinkle copy to its card by dropping the part above 100000: 101001 becomes 1001. Ids up
// to and including 100000 stay unchanged.
std::int32_t BaseId(std::int32_t id) { return id > 100000 ? id % 100000 : id; }

std::int32_t At(const std::vector<std::int32_t>& entry, std::size_t i) { return i < entry.size() ? entry[i] : 0; }

}  // namespace recommendtips

// ---- the tip ----

std::shared_ptr<engine::Sprite> UIRecommendCardsTips::GetRecomBg(std::int32_t type) {
    return recommendtips::ByType(recommendtips::kBgs, type);
}

std::shared_ptr<engine::Sprite> UIRecommendCardsTips::GetRecomTipBg(std::int32_t type) {
    return recommendtips::ByType(recommendtips::kTipBgs, type);
}

std::int32_t UIRecommendCardsTips::MatchingCount(const DeckRecord* deck, const T_cardRecommendResolve& row) {
    if (deck == nullptr) return 0;
    std::int32_t n = 0;
    // Compares each deck card with each content entry, so a card listed in two entries adds 2. For
    // a deck of 1001, 1001, 101001 and a single entry for 1001 the result is 3.
    for (std::int32_t id : deck->Deck) {
        const std::int32_t base = recommendtips::BaseId(id);
        for (const auto& entry : row.ContentList()) n += recommendtips::At(entry, 0) == base ? 1 : 0;
    }
    return n;
}

void UIRecommendCardsTips::OnStarted() {
    CurDeckNum = 0;
    HideArrow();
    if (engine::Button* button = RecommendBut.TryGet()) {
        // The listener holds a Ref to this script, and its registration is handed to Own.
        Own(button->onClick.AddListener(
            engine::Delegate<void()>(engine::Ref<UIRecommendCardsTips>(this), &UIRecommendCardsTips::OnGetIntoRecommend)));
    }
}

void UIRecommendCardsTips::OnFrame(float dt) {
    if (!isCompTime) return;
    startTime += dt;
    // The stay ends on the first frame where the sum goes above StayTime; being exactly equal
    // still waits. isPlace is cleared as the slide back begins, not when it ends, so a change
    // during the return can show the tip again.
    if (startTime > StayTime) {
        if (mTweener) mTweener->PlayBackwards();
        startTime = 0;
        isCompTime = false;
        isPlace = false;
    }
}

void UIRecommendCardsTips::SetBack(std::int32_t index) {
    // An index without a frame keeps the current picture.
    if (index < 0 || index >= static_cast<std::int32_t>(recommendtips::kFrames.size())) return;
    if (engine::Image* frame = Bg.TryGet()) {
        frame->SetSprite(CustomResources::GetSpriteByName(recommendtips::kFrames[static_cast<std::size_t>(index)]));
    }
}

void UIRecommendCardsTips::FillRow(const T_cardRecommendResolve& row) {
    if (engine::Text* name = mName.TryGet()) name->SetText(LanguageTool::GetTextByKey("brul_" + row.Name()));
    if (engine::Image* bg = RecomBg.TryGet()) bg->SetSprite(GetRecomBg(row.Type()));
    if (engine::Image* label = RecomTips.TryGet()) label->SetSprite(GetRecomTipBg(row.Type()));
    if (engine::Image* icon = RecomIcon.TryGet()) {
        // A table's picture name is only ever a logical name; the resources refuse one that is a path.
        icon->SetSprite(CustomResources::GetSpriteByName(row.Pic()));
        // Comes after SetSprite because the native size is taken from the sprite just set.
        icon->SetNativeSize();
    }
}

void UIRecommendCardsTips::SetRecommendInfo(const std::shared_ptr<DeckRecord>& deck,
                                            const std::shared_ptr<T_cardRecommendResolve>& row) {
    if (!row) return;
    FillRow(*row);
    // This count becomes the baseline. Without it the first refresh would compare with an old
    // number and slide for a deck that hasn't changed.
    CurDeckNum = MatchingCount(deck.get(), *row);
    ShowCount();
}

void UIRecommendCardsTips::RefreshRecommendInfo(const std::shared_ptr<DeckRecord>& deck,
                                                const std::shared_ptr<T_cardRecommendResolve>& row) {
    if (!row) return;
    // Gives the button back after OptimizationTips has locked it, even when the count turns out
    // equal.
    isAloneOptimization = true;
    const std::int32_t n = MatchingCount(deck.get(), *row);
    if (n == CurDeckNum) {
        HideArrow();
    } else {
        ShowTip(recommendtips::kRefreshY, recommendtips::kSlideSeconds);
        // CurDeckNum still holds the previous count here: going from 3 to 1 shows the down arrow,
        // from 2 to 3 the up arrow. It may be overwritten only after this choice.
        ShowArrow(n < CurDeckNum ? recommendtips::kArrowDown : recommendtips::kArrowUp);
    }
    CurDeckNum = n;
    ShowCount();
}

void UIRecommendCardsTips::OptimizationTips() {
    isAloneOptimization = false;
    ShowTip(recommendtips::kOptimizeY, recommendtips::kSlideSeconds);
    // Adds one card per call without looking at a deck. The arrow still shows at 30 and is hidden
    // from 31 on, while the text goes on counting.
    ++CurDeckNum;
    if (CurDeckNum > kDeckSize) {
        HideArrow();
    } else {
        ShowArrow(recommendtips::kArrowUp);
    }
    ShowCount();
}

void UIRecommendCardsTips::ShopRecommendTips(const std::shared_ptr<T_cardRecommendResolve>& row, std::int32_t count) {
    if (!row) return;
    FillRow(*row);
    ShowTip(recommendtips::kShopY, MoveUpTime);
    CurDeckNum = count;
    // Above 30 the arrow is left as it was, neither shown nor hidden, so its state from an earlier
    // call remains.
    if (count <= kDeckSize) ShowArrow(recommendtips::kArrowUp);
    ShowCount();
}

void UIRecommendCardsTips::SetStartTime(float seconds) {
    // Starts the return at once but leaves isCompTime and isPlace alone. Passing a value above
    // StayTime makes the next OnFrame clear them; a smaller value keeps the tip marked as out
    // until the rest of the stay has run.
    startTime = seconds;
    if (mTweener) mTweener->PlayBackwards();
}

void UIRecommendCardsTips::OnGetIntoRecommend() {
    if (!isAloneOptimization) return;
    // Any value above StayTime would do: with the default 1.8, the next OnFrame ends the stay and
    // clears isPlace.
    startTime = 10;
    if (mTweener) mTweener->PlayBackwards();
}

// Slides only when the tip isn't already out. If it is out, a new call just restarts the stay, so
// quick changes in a row don't make the panel jump. targetY and duration count only for the call
// that builds the tween.
void UIRecommendCardsTips::ShowTip(float targetY, float duration) {
    if (!isPlace) {
        if (!mTweener) {
            // Built once: whichever entry shows the panel first fixes where it slides to.
            if (engine::UiRect* rect = Owner()->GetTransform()->AsUiRect()) {
                auto slide = engine::Tweens::AnchorPosY(rect, targetY, duration);
                slide->SetEase(engine::Ease::InCirc);
                slide->SetUpdate(true);
                // The tween has to outlive its end, since PlayBackwards and Restart use the same
                // object again for each later showing.
                slide->SetAutoKill(false);
                mTweener = slide;
            }
        } else {
            mTweener->Restart();
        }
        if (mTweener) mTweener->PlayForward();
        isPlace = true;
    }
    // Set on every call, also while the tip is out, so the full stay is counted from the latest
    // change.
    startTime = engine::Time::Delta();
    isCompTime = true;
}

// The arrow is shown and hidden by scale alone. Its object stays active, and ShowArrow must set
// the scale back to 1 after HideArrow.
void UIRecommendCardsTips::ShowArrow(const char* sprite) {
    if (engine::Image* arrow = AttackValue.TryGet()) {
        arrow->SetSprite(CustomResources::GetSpriteByName(sprite));
        arrow->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

void UIRecommendCardsTips::HideArrow() {
    if (engine::Image* arrow = AttackValue.TryGet()) arrow->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void UIRecommendCardsTips::ShowCount() {
    if (engine::Slider* slider = NumSlider.TryGet()) {
        // Both numbers are cast first, because an integer division would give 0 for every count
        // below 30. A count of 12 gives 0.4.
        slider->SetValue(static_cast<float>(CurDeckNum) / static_cast<float>(kDeckSize));
    }
    if (engine::Text* text = AttackString.TryGet()) {
        text->SetText(UITool::AddColor("00FF00FF", std::to_string(CurDeckNum) + "/" + std::to_string(kDeckSize)));
    }
}

// ---- a card line ----

void UIRecomCard::OnCreated() {
    // A card face wired in the template is kept. Otherwise one is made under CardTran, and if its
    // template or component is missing the line still shows its numbers.
    if (_UICardCommon) return;
    auto face = CustomResources::GetTemplateByName(recommendtips::kCardFace);
    if (!face) return;
    if (engine::SceneObject* view = UITool::CreateObject(face, CardTran.TryGet())) {
        if (auto* common = view->GetComponent<UICardCommonForm>()) _UICardCommon = common;
    }
}

void UIRecomCard::RefreshShow(const std::vector<std::int32_t>& entry, const std::shared_ptr<T_cardRecommendResolve>& row) {
    // Must be set before RefrshNum, which takes the row's id from mcfg to count the owned cards.
    mcfg = row;
    const std::int32_t cardId = recommendtips::At(entry, 0);
    if (UICardCommonForm* face = _UICardCommon.TryGet()) face->Refresh(cardId, 0);
    RefrshNum(cardId, recommendtips::At(entry, 1));
}

void UIRecomCard::RefrshNum(std::int32_t cardId, std::int32_t needed) {
    engine::Image* mark = allImage.TryGet();
    if (mark != nullptr) mark->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0.65f, 0.65f, 0.65f));
    std::int32_t owned = 0;
    // Without a card system or a row the owned count stays 0, so any positive need shows as unmet.
    if (CardSystem* cards = CardSystem::Current(); cards != nullptr && mcfg) {
        owned = static_cast<std::int32_t>(cards->PalyerCardIDs(mcfg->Id(), cardId).size());
    }
    const std::string need = std::to_string(needed);
    std::string text;
    // At or above the need, extra copies are not shown: 3 owned of 2 needed reads 2/2. Below it
    // just the owned part is coloured, so 1 of 2 has a plain /2. The mark follows the same
    // comparison, and a need of 0 is met at once.
    if (owned >= needed) {
        text = UITool::AddColor("56FF81FF", need + "/" + need);
    } else {
        text = UITool::AddColor("FF8585FF", std::to_string(owned)) + "/" + need;
    }
    if (engine::Text* label = cardNum.TryGet()) label->SetText(text);
    if (mark != nullptr) mark->Owner()->SetActive(owned >= needed);
}

void RegisterRecommendTipTypes() {
    SCREEN_TYPE(UIRecommendCardsTips) SCREEN_METHODS(UIRecommendCardsTips, OnGetIntoRecommend);
    SCREEN_TYPE(UIRecomCard);
}
