#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "rewards/RewardKinds.h"

class T_signinBean;

// What the sign-in screens read of the t_signin table and the sign-in state: the row of the current round
// and one day's reward entry, checked, since the day index comes from the server's state.
namespace signround {

// The reward kinds the screens tell apart.
using namespace rewardkinds;

// The t_signin row of round `round`; none without one.
std::shared_ptr<T_signinBean> Row(std::int32_t round);
// The row of the current round (SignSystem.SignRounds; round 0 before the state exists).
std::shared_ptr<T_signinBean> CurrentRow();
// Entry `day` (0-based) of the row; none outside it. Never a null row dereference.
const std::vector<std::int32_t>* Entry(const std::shared_ptr<T_signinBean>& row, std::int32_t day);

// The sign-in state's values, 0 before the state exists.
std::int32_t SignTimes();
std::int32_t SignRounds();
std::int32_t SignDeal();

// Explains a reward that is not signed now: the epic and legendary boxes, the picker's preview of the
// day's cards (`day` 1-based) and the card popup; other kinds do nothing.
void Explain(std::int32_t kind, std::int32_t cardId, std::int32_t num, std::int32_t day);

// The sign button of a sign-in screen: greyed (the image in `discolor`, the text grey) and locked once today
// is signed (`done` 1), clickable and white otherwise.
void ShowSignButton(std::int32_t done, const engine::Ref<engine::Image>& image, const engine::Ref<engine::Button>& button,
                    const engine::Ref<engine::Text>& text, const std::shared_ptr<engine::Material>& discolor);
// The sign button clickable only while today is unsigned.
void FreshSignButton(const engine::Ref<engine::Button>& button);

}  // namespace signround
