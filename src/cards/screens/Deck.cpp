/*
 * Draws the deck tiles of the card manager's list and handles the clicks on them and on the tiles
 * that end the list. Creation prepares the slide-in and the sprites; RefreshDeck then ties a tile
 * to a deck record, may write a new name into that record, and draws from it. ShowState and
 * ShowTips use the record tied last and do nothing without one. Clicks reach the screens through
 * the CardScreens hook, so the tiles hold no pointer to them.
 */
#include "cards/screens/Deck.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSystem.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/DeckEndTiles.h"
#include "cards/screens/DeckLooks.h"
#include "cards/screens/ScreenParts.h"
#include "config/DeckRecord.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"

namespace decktile {

// Walks the name by code point, not by byte, so wide spaces count too. An empty name skips the
// loop and is blank; " a" passes the space and returns false at the letter.
bool IsBlank(const std::string& name) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // Moves i past the character read, which is what ends the loop, and yields a negative c
        // for malformed UTF-8.
        U8_NEXT(s, i, length, c);
        // A broken byte sequence is no white space: such a name is shown as it stands.
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

// Every tile's body starts off to the left and slides in over 0.3 s; the tween is kept for replays.
engine::TweenPtr SlideIn(const engine::Ref<engine::Transform>& body) {
    // Without a body there is no tween, so users of the stored tween must expect null.
    engine::Transform* t = body.TryGet();
    if (t == nullptr) return nullptr;
    t->SetLocalPosition(engine::Vector3(-500, 0, 0));
    auto slide = engine::Tweens::LocalMoveX(t, 0, 0.3f);
    slide->SetLoops(1);
    slide->SetAutoKill(false);
    return slide;
}

using cardscreenparts::BindClick;

}  // namespace decktile

void Deck::OnCreated() {
    tween = decktile::SlideIn(DeckTran);
    decklooks::ClearTwinkleLook(TwinkleBack, Race1Icon, Race2Icon, RaceStar1, RaceStar2);
    RecBg = CustomResources::GetSpriteByName(kRecBg);
    UnRecBg = CustomResources::GetSpriteByName(kUnRecBg);
}

void Deck::OnStarted() { decktile::BindClick(this, DeckInfoBtn, &Deck::ShowDeckInfo); }

void Deck::RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& DeckTemp) {
    myDeck = DeckTemp;
    // A null record still replaces myDeck, so ShowState and ShowTips go quiet, while the tile
    // keeps its last drawing and group id.
    if (!DeckTemp) return;
    DeckRecord& deck = *DeckTemp;
    groupID = deck.GroupId;
    // The record keeps the placeholder name, so a later save sends it.
    if (decktile::IsBlank(deck.Name)) {
        deck.Name = LanguageTool::GetTextByKey("brul_未命名卡组");
    } else if (DeckTools::IsNewbieDeck(deck.Name)) {
        deck.Name = decklooks::SentinelName(deck);
    }
    SetName(deck.Name);
    DeckIndex = index;
    // Has to come before the lines below, which read races, card counts and the card list from the
    // record.
    DeckTools::RecalculateDeck(deck);
    // A deck with one race uses the second badge: with Race1 = 3 and Race2 = 0, badge 2 shows race
    // 3 and badge 1 is hidden.
    if (deck.Race2 < 1) {
        decklooks::ShowBadge(Race2Icon, Race2NumText, deck.Race1, deck.Race1Num);
        decklooks::HideBadge(Race1Icon);
    } else {
        decklooks::ShowBadge(Race2Icon, Race2NumText, deck.Race2, deck.Race2Num);
        decklooks::ShowBadge(Race1Icon, Race1NumText, deck.Race1, deck.Race1Num);
    }
    if (engine::Image* back = DeckImage.TryGet()) back->SetSprite(deck.recommedId != 0 ? RecBg : UnRecBg);
    if (engine::Text* name = DeckNameText.TryGet()) {
        // Red marks a deck with fewer than DeckMaxNum cards; a deck of exactly that number has the
        // normal colour.
        name->color = deck.Deck.size() >= static_cast<std::size_t>(CardSystem::DeckMaxNum) ? normalColor : redColor;
    }
    decklooks::ShowTwinkleLook(deck, TwinkleBack, Race1Icon, Race2Icon, RaceStar1, RaceStar2, true);
}

void Deck::Hide() { Owner()->SetActive(false); }

void Deck::SetName(const std::string& text) {
    if (engine::Text* name = DeckNameText.TryGet()) name->SetText(text);
}

// Sends the list position from the last RefreshDeck, not the group id, so the tile must be
// refreshed when the list order changes.
void Deck::ShowDeckInfo() { AppHook<CardScreens>::Current().ShowCurrentDeck(DeckIndex); }

void Deck::ShowState() {
    if (CardSystem* cards = CardSystem::Current(); cards != nullptr && myDeck) cards->RefreshRecomTip(*myDeck);
}

void Deck::ShowTips() {
    if (engine::Image* tip = Tip.TryGet(); tip != nullptr && myDeck) {
        // The tip follows the manager's state for this group; with no live manager that query may
        // answer false, which hides it.
        tip->Owner()->SetActive(AppHook<CardScreens>::Current().GetDeckState(myDeck->GroupId));
    }
}

void DeckEndTile::OnCreated() {
    tween = decktile::SlideIn(DeckTran);
    decktile::BindClick(this, DeckInfoBtn, &DeckEndTile::Clicked);
}

void CreateDeck::CreateDeckClick() { AppHook<CardScreens>::Current().AddNewDeckOnClick(); }

void MaxDeck::MaxDeckOnClick() {
    const auto* data = Player::PlayerData.get();
    const auto decks = data != nullptr ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    // The message is for a full list only: with a limit of 10, nine decks return here and ten go
    // on. Missing player data counts as no decks.
    if (decks < CardSystem::DeckLimit()) return;
    if (auto box = Hook<MessageBoxHook>::Require("MaxDeck.MaxDeckOnClick")) {
        box->ShowMessage("brul_提示", "brul_新建套牌失败", true, 1, {}, {}, "", "");
    }
}

void RegisterDeckTileTypes() {
    SCREEN_TYPE(Deck) SCREEN_METHODS(Deck, ShowDeckInfo);
    SCREEN_TYPE(CreateDeck) SCREEN_METHODS(CreateDeck, CreateDeckClick);
    SCREEN_TYPE(MaxDeck) SCREEN_METHODS(MaxDeck, MaxDeckOnClick);
}
