/*
 * Fills the player's honour panel from the shared player data, the rank table and the shop hook.
 * Creation registers for the honour event and wires the share button; each enabling sets the back
 * action and fills the texts again, so the panel shows current values whenever it opens. The fill
 * ends by lighting the stars of the best rank. Destruction takes the event handler away.
 */
#include "app/profile/rongyu.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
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
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ScreenClicks.h"
#include "ui/tool/UITool.h"

namespace rongyudetail {

// A reference that is not set is skipped, so a layout lacking one text still gets the rest filled.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.TryGet()) t->SetText(value);
}

}  // namespace rongyudetail

void rongyu::RegisterTypes() {
    SCREEN_TYPE(rongyu) SCREEN_METHODS(rongyu, ShareFB, ShareQQ);
}

void rongyu::OnCreated() {
    UIManagement* back = UIManagementOf(Owner());
    uiment = back;
    engine::Ref<rongyu> self(this);
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIHonorRefresh, Callback<>(self, &rongyu::OnHonorRefresh));
    CallOnClick(ShareFbBtn, self, &rongyu::ShareFB);
    // Scaling to zero makes the button invisible while its object stays active.
    if (engine::Button* qq = ShareQQTextBtn.TryGet()) qq->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

void rongyu::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIHonorRefresh,
                                                   Callback<>(engine::Ref<rongyu>(this), &rongyu::OnHonorRefresh));
}

void rongyu::OnEnabled() {
    engine::Ref<rongyu> self(this);
    if (UIManagement* back = uiment.TryGet()) {
        // The action holds the panel through a Ref and looks it up when it runs, so it does
        // nothing to a panel that has since gone. It hides the panel before asking the lobby to
        // show its main interface.
        back->SetOpenAction(Callback<>([self] {
            if (rongyu* panel = self.TryGet()) panel->Owner()->SetActive(false);
            if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowMainUIAnima(true);
        }));
    }
    Fill();
}

void rongyu::Fill() {
    using rongyudetail::Write;
    const auto& data = Player::PlayerData;
    if (!data) return;
    Write(Name, Player::Name);
    Write(GoldIncome, std::to_string(Player::GoldIncomeRatio) + "%");
    Write(DustIncome, std::to_string(Player::DustIncomeRatio) + "%");
    const std::int32_t current = Player::GetPlayerRankTier(data->PVP_DanIntegral);
    const auto& ranks = SrcFactory::t_arenaRankContainer;
    auto row = ranks ? ranks->GetBean(current) : nullptr;
    // A missing row or a rank without stars empties the text instead of showing 0.
    Write(RankTier, row && row->Star() > 0 ? std::to_string(row->Star()) : std::string());
    // The current tier may be above the stored best, so the higher one counts: a stored 5 with a
    // current 7 gives 7. The name, frame and stars below use this value, while RankTier above
    // shows the current one.
    const std::int32_t best = std::max(data->PVP_DanBest, current);
    Write(BestRankTier, Player::GetRankTierName(best));
    if (engine::Image* frame = PVPRank.TryGet()) {
        frame->SetSprite(UITool::GetRankFrame(best));
        // Must follow SetSprite, because the size is taken from the sprite just set.
        frame->SetNativeSize();
    }
    Write(CampaignClears, LanguageTool::GetTextByKey("brul_{0}关", Player::GetPVEPassCount(0, true)));
    Write(PacksOpened, LanguageTool::GetTextByKey("brul_{0}包", AppHook<ShopHooks>::Current().PackNum()));
    Write(OwnedCards, LanguageTool::GetTextByKey("brul_{0}张", static_cast<std::int32_t>(data->HaveCardList.size())));
    RefreshStar(best);
}

// Picks the star panel that fits the rank's maximum and lights as many stars as the rank has. An
// unknown rank leaves the panels as they were.
void rongyu::RefreshStar(std::int32_t playerRank) {
    const auto& ranks = SrcFactory::t_arenaRankContainer;
    auto row = ranks ? ranks->GetBean(playerRank) : nullptr;
    if (!row) return;
    engine::SceneObject* used = nullptr;
    // The panel numbers do not follow the star counts: four stars use panel 3 and five use panel
    // 2. A maximum of 0 hides all three panels, while any other value changes nothing.
    switch (row->Star_max()) {
        case 0: break;
        case 3: used = m_starPanel1.TryGet(); break;
        case 4: used = m_starPanel3.TryGet(); break;
        case 5: used = m_starPanel2.TryGet(); break;
        default: return;
    }
    for (auto* panel : {m_starPanel1.TryGet(), m_starPanel2.TryGet(), m_starPanel3.TryGet()}) {
        if (panel) panel->SetActive(panel == used);
    }
    if (!used) return;
    // Star objects are named from 1. With 2 of 3 stars, star1 and star2 are shown and star3 is
    // hidden; a star missing from the layout is passed over.
    for (std::int32_t i = 1; i <= row->Star_max(); ++i) {
        if (engine::Transform* star = used->GetTransform()->Find("star" + std::to_string(i))) {
            star->Owner()->SetActive(row->Star() >= i);
        }
    }
}

void rongyu::ShareFB() { AppHook<SdkHooks>::Current().ShareFB(); }
