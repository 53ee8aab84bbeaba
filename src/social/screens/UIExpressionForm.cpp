/*
 * Builds the emote grid from sprites and sends the chosen emote as chat text. OnCreated starts
 * LoadAllSprite, which makes one named, clickable item per emote and then places the grid. The two
 * Show methods store the receiver and the channel but do not make the form visible; a later click
 * reads both in sendExpression. They therefore have to run before the player picks an emote, or
 * the previous target is used again.
 */
#include "social/screens/UIExpressionForm.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "foundation/Callback.h"
#include "social/SocialServices.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UISpriteAnimation.h"

void UIExpressionForm::OnCreated() {
    m_UIment = socialforms::BackKey(Owner(), Callback<>(engine::Ref<UIExpressionForm>(this), &UIExpressionForm::Hide));
    if (!m_transform) m_transform = Owner()->GetTransform();
    // Looked up before the routine starts, because LoadAllSprite makes its items from this
    // template.
    m_expressionItem = CustomResources::GetTemplateByName(kItemTemplate);
    StartRoutine(LoadAllSprite());
}

void UIExpressionForm::Hide() { Owner()->SetActive(false); }

engine::Routine UIExpressionForm::LoadAllSprite() {
    engine::Transform* grid = m_scrollView.TryGet();
    for (std::int32_t i = 1; i <= kExpressionCount && grid != nullptr; ++i) {
        // For i = 1 this asks for "Expression/&01_1". An emote without a sprite is skipped and the
        // rest still load.
        auto sprite = CustomResources::GetSpriteByName("Expression/&0" + std::to_string(i) + "_1");
        if (!sprite) continue;
        // The sprite's own name, without its folder.
        const std::string& full = sprite->Name();
        const std::size_t slash = full.find_last_of('/');
        const std::string own = slash == std::string::npos ? full : full.substr(slash + 1);
        if (own.empty() || own.front() != '&') continue;
        // The first three characters are both the item's name and the text that is sent: "&01_1"
        // gives "&01". This holds for one-digit numbers; a tenth emote would give "&010_1" and be
        // cut to "&01" too.
        const std::string name = own.substr(0, 3);
        engine::Transform* itemNode = grid->Find(name);
        // An item already in the grid under this name is reused and gets just the extra frame,
        // with no second click listener.
        if (itemNode == nullptr && m_expressionItem) {
            engine::SceneObject* item = UITool::CreateObject(m_expressionItem, grid);
            if (item == nullptr) continue;
            item->SetName(name);
            item->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            item->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            if (auto* button = item->GetComponent<engine::Button>()) {
                // The listener keeps a Ref instead of a bare pointer, so a click after the form is
                // gone finds null and does nothing.
                const engine::Ref<UIExpressionForm> self(this);
                button->onClick.AddListener(engine::DelegateTarget::Closure(self), [self, name] {
                    if (UIExpressionForm* form = self.TryGet()) form->sendExpression(name);
                }).Release();
            }
            itemNode = item->GetTransform();
        }
        if (itemNode == nullptr) continue;
        if (auto* animation = itemNode->Owner()->GetComponent<UISpriteAnimation>()) animation->AddFrame(sprite);
    }
    // The frame's wait lets the layout take in the new items before updatePositon reads the grid's
    // height.
    co_await engine::NextFrame{};
    updatePositon();
}

void UIExpressionForm::updatePositon() {
    engine::Transform* grid = m_scrollView.TryGet();
    if (grid == nullptr || grid->Parent() == nullptr) return;
    auto* gridRect = grid->Owner()->GetComponent<engine::UiRect>();
    auto* parentRect = grid->Parent()->Owner()->GetComponent<engine::UiRect>();
    if (gridRect == nullptr || parentRect == nullptr) return;
    // Half the height difference: a parent of 400 and a grid of 300 give y = 50. With both pivots
    // in the middle, the top edges then line up at 200.
    const float y = (parentRect->GetRect().height - gridRect->GetRect().height) * 0.5f;
    grid->SetLocalPosition(engine::Vector3(0, y, 0));
}

void UIExpressionForm::ShowExpressionUI(std::int64_t playerID) {
    m_playerID = playerID;
    // Player 0 stands for no private partner, so the emote goes to the world channel.
    m_chatType = playerID != 0 ? SocialSystem::ChatTypeEnum::ChatType_Private : SocialSystem::ChatTypeEnum::ChatType_World;
}

void UIExpressionForm::ShowGuildExpression(std::int64_t playerID) {
    m_playerID = playerID;
    m_chatType = SocialSystem::ChatTypeEnum::ChatType_Guild;
}

void UIExpressionForm::sendExpression(const std::string& expression) {
    SocialSystem* system = CurrentSocialSystem();
    if (system == nullptr) return;
    if (system->SendChatMsg(m_chatType, m_playerID, expression)) Hide();
}

void RegisterUIExpressionFormTypes() { SCREEN_TYPE(UIExpressionForm); }
