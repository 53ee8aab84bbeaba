// The lobby's function unlocks: the buttons shown at start and the presentation of each new unlock (box,
// flight, grow, "new" marker), one after another.

#include <map>
#include <string>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIChangeScale.h"
#include "ui/widgets/effects/UIFlyEffect.h"

namespace gamemain_unlocks {

// Zero-based index into BtnList and key into UnlockMap. The lock table counts from one, so the
// same button is row 12 there.
constexpr std::int32_t kGuildButton = 11;
constexpr const char* kAdvertAnimation = "Model/UI/ui_ain/ad_video_bj";

// Linear search by the one-based Num. Null rows are passed over, and the result is null both when
// the table is not loaded and when no row matches, so the caller has to test it.
std::shared_ptr<T_buttonLockResolve> LockRowOf(std::int32_t num) {
    if (!SrcFactory::t_buttonLockContainer) return nullptr;
    for (const auto& row : SrcFactory::t_buttonLockContainer->GetList()) {
        if (row && row->Num() == num) return row;
    }
    return nullptr;
}

// The slot is the object that owns the button's parent transform. A null button or one without a
// parent gives null, which ShowWhenHidden accepts.
engine::SceneObject* SlotOf(UIChangeScale* button) {
    engine::Transform* parent = button ? button->GetTransform()->Parent() : nullptr;
    return parent ? parent->Owner() : nullptr;
}

void ShowWhenHidden(engine::SceneObject* o) {
    if (o && !o->ActiveSelf()) o->SetActive(true);
}

}  // namespace gamemain_unlocks

// Conditions are grouped by Lock_relation; one without a function row counts as group 0. An unmet
// first member of group 1 gives SkipEntry at once. For example, unmet group 2 followed by met
// group 3 gives Unlocked, while two group 1 conditions, met then unmet, give Locked. An empty list
// gives Locked.
GameMain::UnlockGroups GameMain::EvaluateUnlockGroups(const std::vector<std::int32_t>& conditions) {
    std::map<std::int32_t, bool> groups;
    bool result = false;
    for (std::int32_t condition : conditions) {
        auto function = SrcFactory::t_functionContainer ? SrcFactory::t_functionContainer->GetBean(condition) : nullptr;
        const std::int32_t group = function ? function->Lock_relation() : 0;
        auto known = groups.find(group);
        if (known != groups.end()) {
            // A repeated group keeps its value only while its members agree. One disagreement
            // makes it false, whichever of the two answers came first.
            if (Player::IsFunctionUnlocked(condition) == known->second) {
                result = known->second;
            } else {
                known->second = false;
                result = false;
            }
            continue;
        }
        // A met group 1 opens the button as soon as another group comes up, untested.
        if (group != 1) {
            auto first = groups.find(1);
            if (first != groups.end() && first->second) return UnlockGroups::Unlocked;
        }
        const bool answer = Player::IsFunctionUnlocked(condition);
        groups[group] = answer;
        if (!answer && group == 1) return UnlockGroups::SkipEntry;
        result = answer;
        // The first met condition outside group 1 settles the answer, so those after it are not
        // tested. A met group 1 goes on, because a later member can still turn it false.
        if (answer && group != 1) break;
    }
    return result ? UnlockGroups::Unlocked : UnlockGroups::Locked;
}

// Functions the player already holds appear without box or flight. Marking them true keeps
// OnUnlockFunction from presenting them again, and FlyEffect passes over them because their
// objects are active.
void GameMain::ShowUnlockedFunctions() {
    using namespace gamemain_unlocks;
    const PlayerDataInfo* data = Player::PlayerData.get();
    if (!data) return;
    for (std::int32_t id : data->UnLockList) {
        // Only existing keys are set, so an id the lobby's map does not know adds no entry.
        if (UnlockMap.ContainsKey(id)) UnlockMap[id] = true;
        const bool inList = id >= 0 && id < static_cast<std::int32_t>(BtnList.size());
        UIChangeScale* button = inList ? BtnList[static_cast<std::size_t>(id)].TryGet() : nullptr;
        if (id == 6 || id == 7) {
            if (button) {
                button->SetEnabled(false);
                button->Owner()->SetActive(true);
            }
            continue;
        }
        if (engine::Button* ad = PlayAdBtn.TryGet()) {
            engine::SceneObject* anim =
                UITool::CreateObject(CustomResources::GetTemplateByName(kAdvertAnimation), ad->GetTransform());
            if (engine::SkeletonUi* graphic = uiparts::ChildComponent<engine::SkeletonUi>(anim, "ad_video")) {
                ad->targetGraphic = graphic;
            }
        }
        if (!button) continue;
        // The scale component goes off before the object is activated, so the button appears at
        // full size instead of growing.
        button->SetEnabled(false);
        button->Owner()->SetActive(true);
        button->GetTransform()->SetLocalScale(engine::Vector3::one);
        ShowWhenHidden(SlotOf(button));
        if (id == kGuildButton) ShowGuildUnlocked();
    }
}

// Presents at most one unlock per call: the first entry still false whose conditions are met. The
// others wait for a later call, such as the one OnShowButtonTip makes.
void GameMain::OnUnlockFunction() {
    using namespace gamemain_unlocks;
    const auto buttons = static_cast<std::int32_t>(BtnList.size());
    UnlockMap.Begin();
    while (UnlockMap.Next()) {
        if (UnlockMap.Value()) continue;
        const std::int32_t key = UnlockMap.Key();
        auto row = LockRowOf(key + 1);
        if (!row || row->UnlockList().empty()) continue;
        // The row was found by key + 1, so index equals key: key 3 finds row 4 and gives index 3.
        const std::int32_t index = row->Num() - 1;
        // A missing button is logged and its entry stays false; the loop goes on, so it does not
        // hold up the entries behind it.
        if (key >= buttons || index < 0 || index >= buttons || !BtnList[static_cast<std::size_t>(index)].TryGet()) {
            FLogger::LogWarning("GameMain: function button " + std::to_string(key) + " is not in the lobby; skipped");
            continue;
        }
        const std::vector<std::int32_t>& conditions = row->UnlockList();
        if (conditions.size() == 1) {
            const bool open = Player::IsFunctionUnlocked(conditions.front());
            UnlockMap[key] = open;
            if (!open) continue;
            PresentUnlock(row->Num(), row->Icon(), row->Reward(), key == kGuildButton);
            return;
        }
        // Locked and SkipEntry are treated alike here: the entry stays false and is tested again
        // on the next call.
        if (EvaluateUnlockGroups(conditions) != UnlockGroups::Unlocked) continue;
        UnlockMap[index] = true;
        UIChangeScale* button = BtnList[static_cast<std::size_t>(index)].TryGet();
        engine::SceneObject* object = button->Owner();
        // FlyEffect recognises the button waiting for its flight as a true entry with an inactive
        // object, so both are set before the box is shown.
        object->SetActive(false);
        if (key == kGuildButton) {
            // The guild button unlocks in place: shown at rest, its grow (made for a flight's end) kept off.
            button->SetEnabled(false);
            object->SetActive(true);
        }
        PresentUnlock(row->Num(), row->Icon(), row->Reward(), key == kGuildButton);
        return;
    }
}

// num is the one-based row number, and the box receives num - 1, the button's index. The callback
// passed along decides what follows the box: the in-place unlock for the guild button, the flight
// for the others.
void GameMain::PresentUnlock(std::int32_t num, const std::string& icon, const std::string& reward, bool guild) {
    const engine::Ref<GameMain> self(this);
    Callback<> action = guild ? Callback<>(self, &GameMain::OnUnlockGuildButton) : Callback<>(self, &GameMain::OnUnlockFlyEffect);
    const std::string iconName = "UI/" + icon;
    MessageBox::ShowMessage("brul_提示", "brul_恭喜你解锁功能", num - 1, iconName, "brul_" + reward, std::move(action));
    engine::SceneObject* fly = flyButton.TryGet();
    engine::Image* image = fly ? fly->GetComponent<engine::Image>() : nullptr;
    // The box has already been requested at this point; without an image only the flight's picture
    // stays unset.
    if (!image) return;
    // A name that would climb out of its folder gives no sprite (and one warning).
    image->SetSprite(CustomResources::GetSpriteByName(iconName));
    image->SetNativeSize();
}

void GameMain::OnUnlockFlyEffect() { StartRoutine("FlyEffect"); }

void GameMain::OnUnlockGuildButton() {
    ShowGuildUnlocked();
    // The button keeps its place while locked; the unlock shows it at rest.
    const std::size_t guild = gamemain_unlocks::kGuildButton;
    if (guild < BtnList.size()) {
        if (UIChangeScale* button = BtnList[guild].TryGet()) {
            button->SetEnabled(false);
            button->Owner()->SetActive(true);
        }
    }
}

// Reached both at start and after the guild's box. Each step sets a fixed state, so running it
// again changes nothing.
void GameMain::ShowGuildUnlocked() {
    using namespace gamemain_unlocks;
    const std::size_t guild = kGuildButton;
    UIChangeScale* button = guild < BtnList.size() ? BtnList[guild].TryGet() : nullptr;
    if (button) {
        engine::SceneObject* slot = SlotOf(button);
        ShowWhenHidden(slot);
        engine::Transform* own = button->GetTransform();
        using uiparts::ChildComponent;
        // UnionBtn is looked up under the slot, the other children under the button itself.
        if (engine::Image* union_ = ChildComponent<engine::Image>(slot, "UnionBtn")) union_->material = nullptr;
        if (engine::Image* decorate = ChildComponent<engine::Image>(own, "decorate")) decorate->material = nullptr;
        if (engine::Image* title = ChildComponent<engine::Image>(own, "title")) title->material = nullptr;
        if (engine::Image* btn = ChildComponent<engine::Image>(own, "Btn")) btn->raycastTarget = true;
        if (engine::Transform* tips = own->Find("TipsTest")) tips->Owner()->SetActive(false);
    }
    // Kept outside the button check, so the lock goes away even when the button is missing.
    if (engine::SceneObject* lock = GuildLock.TryGet()) lock->SetActive(false);
}

// Flies a copy of flyButton to the first button in map order that is marked true but still
// inactive, then leaves the reveal to OnShowFunctionButton. Where no flight is possible it calls
// that method directly, so the unlock still completes.
engine::Routine GameMain::FlyEffect() {
    std::int32_t key = -1;
    UIChangeScale* button = nullptr;
    UnlockMap.Begin();
    while (UnlockMap.Next()) {
        if (!UnlockMap.Value()) continue;
        const std::int32_t k = UnlockMap.Key();
        if (k < 0 || k >= static_cast<std::int32_t>(BtnList.size())) continue;
        UIChangeScale* b = BtnList[static_cast<std::size_t>(k)].TryGet();
        if (b && !b->Owner()->ActiveSelf()) {
            key = k;
            button = b;
            break;
        }
    }
    // Nothing waits for its flight (it was shown by other means meanwhile).
    if (!button) co_return;
    gamemain_unlocks::ShowWhenHidden(gamemain_unlocks::SlotOf(button));
    co_await engine::Seconds{0.05f};

    const engine::Ref<UIChangeScale> target(button);
    engine::SceneObject* original = flyButton.TryGet();
    if (!original || !target.TryGet()) {
        FLogger::LogWarning("GameMain: no fly button; the unlocked button is shown without its flight");
        if (target.TryGet()) OnShowFunctionButton(key);
        co_return;
    }
    // The copy carries the sprite PresentUnlock put on the original; the original stays in place
    // as the source for the next flight.
    engine::SceneObject* copy = engine::Instantiate(*original, original->GetTransform()->Parent());
    copy->GetTransform()->SetLocalScale(engine::Vector3::one);
    copy->SetActive(true);
    UIFlyEffect* fly = copy->GetComponent<UIFlyEffect>();
    if (!fly) {
        FLogger::LogWarning("GameMain: the fly button has no fly effect; the unlocked button is shown at once");
        engine::SceneObject::Destroy(copy);
        OnShowFunctionButton(key);
        co_return;
    }
    const engine::Vector3 from = copy->GetTransform()->Position();
    const engine::Vector3 to = target->GetTransform()->Position();
    // The flight ends 30 units above the button's position, so a button at y 100 is approached at
    // y 130. The key travels as the callback's argument and tells OnShowFunctionButton which
    // button to reveal.
    fly->Init(engine::Vector2(from.x, from.y), engine::Vector2(to.x, to.y + 30), fly->flytime,
              Callback<std::int32_t>(engine::Ref<GameMain>(this), &GameMain::OnShowFunctionButton), key);
}

void GameMain::OnShowFunctionButton(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(BtnList.size())) {
        FLogger::LogWarning("GameMain: function button " + std::to_string(index) + " is not in the lobby");
        return;
    }
    UIChangeScale* button = BtnList[static_cast<std::size_t>(index)].TryGet();
    if (!button) return;
    engine::Transform* t = button->GetTransform();
    // The grow starts from a hundredth of full size. The scale is set while the object is still
    // inactive, so the button does not flash up at full size first.
    if (t->LocalScale().x != 0.01f) t->SetLocalScale(engine::Vector3(0.01f, 0.01f, 1));
    button->OnTweenCallback(index);
    button->Owner()->SetActive(true);
}

// Switches the scale component off again and shows the "new" marker. The two lists are checked
// separately because their lengths may differ, and an index outside both still moves on to the
// next unlock.
void GameMain::OnShowButtonTip(std::int32_t index) {
    if (index >= 0 && index < static_cast<std::int32_t>(BtnList.size())) {
        if (UIChangeScale* button = BtnList[static_cast<std::size_t>(index)].TryGet()) button->SetEnabled(false);
    }
    if (index >= 0 && index < static_cast<std::int32_t>(BtnTipList.size())) {
        if (engine::SceneObject* tip = BtnTipList[static_cast<std::size_t>(index)].TryGet()) tip->SetActive(true);
    }
    // The next unlock waits for this one's grow to end, so the boxes come one after another.
    OnUnlockFunction();
}
