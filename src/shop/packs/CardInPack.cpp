/*
 * Builds one tile of the pack opening screen and fills it with a card. OnCreated makes the card
 * view, looks up the parts, connects the tap and fetches the dust effect's template. RefreshCard
 * then writes the card and its dust badge and leaves label and frame to ShowRarity. ClickCard
 * opens the detail of the id that RefreshCard stored last. Parts are fetched with TryGet and
 * tested before use, so a template without one of them still gives a working tile.
 */
#include "shop/packs/CardInPack.h"

#include <array>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardinpack_detail {

// The child the card view is made under.
constexpr const char* kCardNode = "cardNode";

// The rarity words of the label keys, by rarity value.
constexpr std::array<const char*, 5> kRarityWords = {"普通", "稀有", "史诗", "传说", "训练"};

// The text colour is a hex string with alpha for UITool::AddColor, while the outline holds red,
// green and blue from 0 to 255.
struct RarityLook {
    const char* colour;
    std::array<int, 3> outline;
};

// Rare, Epic and Legendary labels; the others keep the plain text and the outline they have.
const RarityLook* LookOf(std::int32_t rarity) {
    // The order follows the rarity values from Rare to Legendary, so the index is the rarity less
    // one: rarity 3 reads the third entry, "F98B00FF".
    static const std::array<RarityLook, 3> looks = {{{"12B5E8FF", {0, 0, 0}}, {"A64BDFFF", {65, 26, 13}}, {"F98B00FF", {62, 15, 0}}}};
    // Must stay ahead of the lookup, since rarity 0 would give index -1 and rarity 4 would read
    // past the end.
    if (rarity < static_cast<std::int32_t>(CardRarity::Rare) || rarity > static_cast<std::int32_t>(CardRarity::Legendary)) {
        return nullptr;
    }
    return &looks[static_cast<std::size_t>(rarity - 1)];
}

// A scale of 0 hides a mark while its object stays active, and 1 brings it back. A null component
// is passed over.
void Scale(engine::Component* c, float s) {
    if (c != nullptr) c->Owner()->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace cardinpack_detail

// Built once, on the first call, and then handed out by reference. The card node is added by hand
// because it is not one of the SCREEN_PARTS.
const std::vector<std::string>& CardInPack::ChildPaths() {
    // The node the card view is made under, then the parts.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p = FindPartsPaths();
        p.insert(p.begin(), cardinpack_detail::kCardNode);
        return p;
    }();
    return paths;
}

// Rarity 2 with twinkle gives "brul_闪亮史诗". A rarity outside the word list is written as its
// number, so 7 gives "brul_7" and the array is not read out of range.
std::string CardInPack::RarityLabelKey(std::int32_t rarity, bool twinkle) {
    const std::string word = rarity >= 0 && rarity < static_cast<std::int32_t>(cardinpack_detail::kRarityWords.size())
                                 ? cardinpack_detail::kRarityWords[static_cast<std::size_t>(rarity)]
                                 : std::to_string(rarity);
    return std::string("brul_") + (twinkle ? "闪亮" : "") + word;
}

void CardInPack::OnCreated() {
    engine::Transform* root = Owner()->GetTransform();
    if (engine::Transform* node = root->Find(cardinpack_detail::kCardNode)) {
        // The card view is made in code under the tile's node, so m_card is set here and FindParts
        // does not supply it. Without the node or the template's object, m_card stays empty and
        // RefreshCard skips it.
        engine::SceneObject* view = UITool::CreateObject(CustomResources::GetTemplateByName(kCardTemplate), node);
        if (view != nullptr) {
            view->SetName("card");
            view->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            view->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            m_card = engine::Ref<UICardCommonForm>(view->GetComponent<UICardCommonForm>());
        }
    }
    FindParts(root);
    if (engine::Button* button = CardInPackBtn.TryGet()) {
        button->onClick.AddListener(Callback<>(engine::Ref<CardInPack>(this), &CardInPack::ClickCard)).Release();
    }
    // Fetched once and kept, as RefreshCard makes a new object from it for a card with dust.
    m_fenchenParticle = CustomResources::GetTemplateByName(kDustEffect);
}

void CardInPack::RefreshCard(std::int32_t cardId, bool isNew, std::int32_t dust, std::int32_t copies) {
    if (engine::SceneObject* mark = m_newCard.TryGet()) mark->SetActive(isNew);
    if (UICardCommonForm* view = m_card.TryGet()) view->Refresh(cardId, 0);
    // Stored even when the tables have no such card; ClickCard reads it later.
    mCardID = cardId;
    ShowRarity(cardId);
    engine::Text* dustText = m_fenChen.TryGet();
    // The badge is the text's parent, "fenchen" in the path "fenchen/text". It is reached through
    // the text, so a template without the text has no badge to switch.
    engine::SceneObject* badge = dustText != nullptr && dustText->Owner()->GetTransform()->Parent() != nullptr
                                     ? dustText->Owner()->GetTransform()->Parent()->Owner()
                                     : nullptr;
    // No dust means the badge goes and no effect is made. A reused tile thus loses the badge of
    // its last card.
    if (dust < 1) {
        if (badge != nullptr) badge->SetActive(false);
        return;
    }
    if (dustText != nullptr) dustText->SetText(Player::DustBonusText(dust, copies));
    if (badge != nullptr) badge->SetActive(true);
    engine::SceneObject* effect = UITool::CreateObject(m_fenchenParticle, Owner()->GetTransform());
    if (effect == nullptr) return;
    effect->SetName("particlefenchen");
    effect->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    effect->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    effect->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    effect->SetActive(true);
    particle = engine::Ref<engine::SceneObject>(effect);
}

void CardInPack::ShowRarity(std::int32_t cardId) {
    namespace d = cardinpack_detail;
    engine::Image* frame = m_qualityImage.TryGet();
    engine::Text* label = m_quality.TryGet();
    const auto card = DBtools::GetCardMod(cardId);
    // Scaling both marks to 0 also clears what an earlier card left on a reused tile.
    if (!card) {
        // Nothing to mark: the opening screen has logged the card.
        d::Scale(frame, 0);
        d::Scale(label, 0);
        return;
    }
    const bool twinkle = UITool::IsBulingCard(cardId);
    const auto rarity = static_cast<std::int32_t>(card->Rarity);
    if (frame != nullptr) {
        frame->SetSprite(CustomResources::GetSpriteByName(kFrameSprite));
        // Each rarity has a plain and a twinkle material: rarity 3 with twinkle loads
        // "Sprites/UI/NewCardBase/open_pack_board3s".
        const std::string material = "Sprites/UI/NewCardBase/open_pack_board" + std::to_string(rarity) + (twinkle ? "s" : "");
        frame->SetMaterial(AssetLoader::Load<engine::Material>(material, ResourceLoadFlag::Reference));
        // Undoes the 0 scale a previous plain or unknown card may have left.
        d::Scale(frame, 1);
        if (engine::UiRect* rect = frame->Owner()->GetTransform()->AsUiRect()) {
            // Set for both kinds, so a tile that showed a twinkle card goes back from 218 to 143
            // for the next plain one.
            rect->SetSizeDelta(engine::Vector2(twinkle ? 218.0f : 143.0f, 97.0f));
        }
    }
    const std::string text = LanguageTool::GetTextByKey(RarityLabelKey(rarity, twinkle));
    // The frame is finished by now, so a template without the label still shows the right frame.
    if (label == nullptr) return;
    d::Scale(label, 1);
    if (const d::RarityLook* look = d::LookOf(rarity)) {
        label->SetText(UITool::AddColor(look->colour, text));
        if (auto* outline = label->Owner()->GetComponent<engine::Outline>()) {
            // Turns 0 to 255 into the 0 to 1 that Color takes: 65, 26, 13 becomes about 0.25,
            // 0.10, 0.05.
            outline->effectColor = engine::Color(static_cast<float>(look->outline[0]) / 255.0f,
                                                 static_cast<float>(look->outline[1]) / 255.0f,
                                                 static_cast<float>(look->outline[2]) / 255.0f, 1.0f);
        }
        return;
    }
    const bool plain = rarity == static_cast<std::int32_t>(CardRarity::Common) || rarity == static_cast<std::int32_t>(CardRarity::Training);
    // Plain Common and Training cards show neither frame nor label. Their twinkle versions go on
    // to the uncoloured text below.
    if (plain && !twinkle) {
        d::Scale(frame, 0);
        d::Scale(label, 0);
        return;
    }
    label->SetText(text);
}

void CardInPack::ClickCard() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // While the tutorial form is up, taps are ignored up to guide 35 and work from 36 on.
    if (tutorial.HasTutorialForm() && tutorial.GuideId() < kFirstTappableGuide) return;
    // Set before the detail opens, so the page it came from is already recorded by then.
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::OpenCardPackage;
    // The id is 0 until the first RefreshCard, so an unfilled tile opens nothing.
    if (mCardID < 1) return;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowCardDetail(mCardID, Owner()->GetTransform()->Position());
}

void RegisterCardInPackType() {
    SCREEN_TYPE(CardInPack) SCREEN_METHODS(CardInPack, ClickCard).ChildPaths(CardInPack::ChildPaths());
}
