/*
 * Gives the sign-in screens checked access to the current round's rewards and shared handling of
 * the sign button and reward explanations. Values come from the live sign-in state and select a
 * row of the sign-in table; a missing state, table, row or day yields 0 or null instead of a
 * failure. The button and explanation functions only touch the UI and never change the sign-in
 * state.
 */
#include "rewards/signin/SignRound.h"

#include <string>

#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/hooks/MessageBoxHook.h"
#include "rewards/signin/SignSystem.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace signround {

std::shared_ptr<T_signinBean> Row(std::int32_t round) {
    const auto& table = SrcFactory::t_signinContainer;
    return table ? table->GetBean(round) : nullptr;
}

std::shared_ptr<T_signinBean> CurrentRow() { return Row(SignRounds()); }

const std::vector<std::int32_t>* Entry(const std::shared_ptr<T_signinBean>& row, std::int32_t day) {
    // For a seven-entry row, days 0 to 6 pass, while -1 and 7 give null. The returned pointer
    // refers into the row's own list, so the caller must keep the row alive while using it.
    if (!row || day < 0 || day >= static_cast<std::int32_t>(row->RewardList().size())) return nullptr;
    return &row->RewardList()[static_cast<std::size_t>(day)];
}

std::int32_t SignTimes() {
    const SignSystem* s = CurrentSignSystem();
    return s != nullptr ? s->SignTimes() : 0;
}
std::int32_t SignRounds() {
    const SignSystem* s = CurrentSignSystem();
    return s != nullptr ? s->SignRounds() : 0;
}
std::int32_t SignDeal() {
    const SignSystem* s = CurrentSignSystem();
    return s != nullptr ? s->SignDeal() : 0;
}

// Only the card popup uses `cardId` and `num`, and only the picker uses `day`.
void Explain(std::int32_t kind, std::int32_t cardId, std::int32_t num, std::int32_t day) {
    const auto box = [](const char* textKey) {
        if (auto boxes = Hook<MessageBoxHook>::Get()) {
            boxes->ShowMessage("brul_说明", textKey, false, 1, {}, {}, "", "");
        }
    };
    switch (kind) {
        case kRandomEpicCard: box("brul_随机史诗卡奖励说明"); break;
        case kRandomLegendaryCard: box("brul_随机传说卡奖励说明"); break;
        case kRandomCardInRange:
        case kFixChooseCard: {
            engine::SceneObject* made =
                UITool::CreateObject(CustomResources::GetTemplateByName(UISignWeekRewardForm::kTemplate));
            // The object or its component may be absent; the preview is then skipped.
            if (UISignWeekRewardForm* picker = made != nullptr ? made->GetComponent<UISignWeekRewardForm>() : nullptr) {
                picker->ShowReward(day);
            }
            break;
        }
        case kCard:
        case kFixedCardShards:
            MessageBox::ShowCardPopup(cardId, kind, num, LanguageTool::GetTextByKey("brul_说明"),
                                      LanguageTool::GetTextByKey("brul_达成对应条件将获得"));
            break;
        default: break;
    }
}

void ShowSignButton(std::int32_t done, const engine::Ref<engine::Image>& image, const engine::Ref<engine::Button>& button,
                    const engine::Ref<engine::Text>& text, const std::shared_ptr<engine::Material>& discolor) {
    const bool signedToday = done == 1;
    // A null material takes the grey effect off again, so the same call serves both directions.
    if (engine::Image* i = image.TryGet()) i->SetMaterial(signedToday ? discolor : nullptr);
    if (engine::Button* b = button.TryGet()) b->SetInteractable(!signedToday);
    if (engine::Text* t = text.TryGet()) t->SetColor(signedToday ? engine::Color::grey : engine::Color::white);
}

void FreshSignButton(const engine::Ref<engine::Button>& button) {
    // Reads the state itself and changes only whether the button can be clicked, leaving its
    // colours alone. Before the state exists, the value is 0 and the button is clickable.
    if (engine::Button* b = button.TryGet()) b->SetInteractable(SignDeal() == 0);
}

}  // namespace signround
