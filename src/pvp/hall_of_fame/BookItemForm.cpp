/*
 * Draws one row of the book and answers its clicks and presses. RefreshBookItem stores the player
 * id and the kind, then hands over to Notice for the current month or to Winner for a past one.
 * Winner looks up the kind's art and texts in a fixed table and leaves the winning value in the
 * field of that kind. OnPointDown later builds the tip from those fields, and OnHeadClick uses the
 * stored player id, so both depend on the last refresh. Rows are reused, so each face has to undo
 * what the other one showed.
 */
#include "pvp/hall_of_fame/BookItemForm.h"

#include <string>

#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/TextTables.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace bookitemform_detail {

using uiparts::Show;
using uiparts::Enable;
using uiparts::SetText;
using uiparts::SetSprite;

// One competition of the winner face, by kind 1 to 5.
struct Competition {
    const char* crown;
    const char* title;
    const char* picture;  // none: the ladder's tier frame
    const char* tip;
};

// The position is the kind minus 1, so the order must follow BookItemType. A further kind needs an
// entry here, a wider range in CompetitionOf and a case in the switches of Winner and OnPointDown.
constexpr Competition kCompetitions[] = {
    {"UI/book/book_crown_01", "brul_天梯之王", nullptr, "brul_史书天梯之王说明"},
    {"UI/book/book_crown_02", "brul_周赛之王", "UI/book/book_pic_02", "brul_史书周赛之王说明"},
    {"UI/book/book_crown_03", "brul_魔盒之王", "UI/book/book_pic_03", "brul_史书魔盒之王说明"},
    {"UI/book/book_crown_04", "brul_星海之王", "UI/book/book_pic_04", "brul_史书星海达人说明"},
    {"UI/book/book_crown_05", "brul_金银岛主", "UI/book/book_pic_05", "brul_史书黄金岛主说明"},
};

// Null marks a kind that cannot be drawn, and callers use it as their validity test. Kind 3 gives
// entry 2, the one with book_crown_03; kinds 0 and 6 give null.
const Competition* CompetitionOf(std::int32_t kind) {
    return kind >= 1 && kind <= 5 ? &kCompetitions[kind - 1] : nullptr;
}

}  // namespace bookitemform_detail

void BookItemForm::OnStarted() {
    // The callbacks hold this reference in place of a raw pointer and resolve it at each event, so
    // an event that arrives after the row is gone does nothing.
    const engine::Ref<BookItemForm> self(this);
    if (engine::Button* b = playerHeadBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &BookItemForm::OnHeadClick)));
    if (engine::SceneObject* icon = pointIcon.TryGet()) {
        // A relay found on the icon replaces the one set in the template; without one, the
        // template's own relay stays in use.
        if (auto* relay = icon->GetComponent<engine::PointerRelay>()) pointTrigger = relay;
    }
    if (engine::PointerRelay* relay = pointTrigger.TryGet()) {
        relay->AddEntry(engine::PointerEventKind::Down, [self](engine::PointerData&) {
            if (BookItemForm* row = self.TryGet()) row->OnPointDown();
        });
        relay->AddEntry(engine::PointerEventKind::Up, [self](engine::PointerData&) {
            if (BookItemForm* row = self.TryGet()) row->OnPointUp();
        });
    }
    // The winner's and the guild's names come from players: shown as typed.
    for (engine::Text* t : {playerName.TryGet(), guildName.TryGet()}) {
        // With markup on, a name such as <color=red>x</color> would lose its tags and turn red.
        if (t != nullptr) t->richText = false;
    }
}

void BookItemForm::RefreshBookItem(const std::shared_ptr<BookInfo>& entry, std::int32_t index, bool isNow) {
    using namespace bookitemform_detail;
    // Both are set before the first return, so a missing entry leaves 0 in them and a later click
    // or press cannot act on the previous winner.
    playerID = entry ? entry->PlayerId() : 0;
    itemType = entry ? entry->BookType() : 0;
    // This comes before the null check because a notice is chosen by index alone and its entry may
    // be missing.
    if (isNow) {
        Notice(index);
        return;
    }
    // Winner dereferences the entry and the table lookup with no check of its own, so this test
    // has to come first. The row object stays active with both faces hidden.
    if (!entry || CompetitionOf(itemType) == nullptr) {
        Show(historyItemObj, false);
        Show(messageItemObj, false);
        return;
    }
    Winner(*entry);
    Show(messageItemObj, false);
    Show(historyItemObj, true);
}

void BookItemForm::Notice(std::int32_t index) {
    using namespace bookitemform_detail;
    // Hidden ahead of the checks, so no way out of this method leaves an old winner on the row.
    Show(historyItemObj, false);
    auto row = SrcFactory::t_bookContainer ? SrcFactory::t_bookContainer->GetBean(index) : nullptr;
    if (!row) {
        FLogger::LogWarning("BookItemForm: no t_book row " + std::to_string(index));
        Show(messageItemObj, false);
        return;
    }
    if (row->Isopen() == 0) {
        Show(messageItemObj, false);
        return;
    }
    if (row->Isopen() == 1) {
        SetText(messageItem, LanguageTool::GetTextByKey("brul_" + row->Value()));
        // The first notice counts down in whole days, and the division drops the rest: 345599
        // seconds is 3 days. Without a system, or with less than a day left, it reads 0.
        if (index == 1) {
            const BookSystem* books = CurrentBookSystem();
            const auto seconds = static_cast<std::int64_t>(books != nullptr ? books->jifenOpenTime : 0.0f);
            SetText(messageNum, std::to_string(seconds / 86400) + LanguageTool::GetTextByKey("brul_天"));
        } else {
            // The two translated words are arguments that fill the places in the text found under
            // the row's time key.
            SetText(messageNum, LanguageTool::GetTextByKey("brul_" + row->Time(), LanguageTool::GetTextByKey("brul_年"),
                                                           LanguageTool::GetTextByKey("brul_月")));
        }
    }
    Show(messageItemObj, true);
}

void BookItemForm::Winner(const BookInfo& entry) {
    using namespace bookitemform_detail;
    const Competition& c = *CompetitionOf(itemType);
    SetSprite(kingIcon, CustomResources::GetSpriteByName(c.crown));
    SetText(kingText, LanguageTool::GetTextByKey(c.title));
    // A winner without show info is still drawn, with head 0, flag 0, an empty name and no guild
    // line.
    const ShowInfo* show = entry.ShowInfo().get();
    SetSprite(playerHead, UITool::GetHeadIcon(show != nullptr ? show->Head() : 0));
    SetSprite(playerFlage, UITool::GetNationalFlag(show != nullptr ? show->Country() : 0, 0));
    SetText(playerName, show != nullptr ? show->Name() : std::string());
    const bool guild = show != nullptr && show->GuildId() != 0;
    if (guild) SetText(guildName, "【" + show->GuildName() + "】");
    // Set both ways because the row may last have shown a winner with a guild; the old guild text
    // stays in place but is hidden.
    if (engine::Text* t = guildName.TryGet()) t->Owner()->SetActive(guild);

    const std::int32_t param = entry.Param();
    // Star sea has three numbers in a panel of its own, so the single icon and number are turned
    // off and the switch below is skipped.
    if (itemType == static_cast<std::int32_t>(BookItemType::SrartItem)) {
        StarSea(param);
        SetSprite(sartImage, CustomResources::GetSpriteByName(c.picture));
        Enable(pointImage, false);
        Enable(pointNum, false);
        Show(startIcon, true);
        return;
    }
    // Reverses the star-sea settings, which a reused row may still carry.
    Show(startIcon, false);
    Enable(pointImage, true);
    Enable(pointNum, true);
    switch (static_cast<BookItemType>(itemType)) {
        case BookItemType::RankItem:
            // The table has no picture for this kind: the frame comes from the tier that the
            // points fall in.
            SetSprite(pointImage, UITool::GetRankFrame(Player::GetPlayerRankTier(param)));
            SetText(pointNum, std::to_string(param));
            tiantiPoint = param;
            break;
        case BookItemType::WeekItem:
            SetSprite(pointImage, CustomResources::GetSpriteByName(c.picture), true);
            SetText(pointNum, std::to_string(param));
            zhousaiPoint = param;
            break;
        case BookItemType::BoxItem:
            SetSprite(pointImage, CustomResources::GetSpriteByName(c.picture));
            // The value is in thousandths: 625 becomes 62.5 and is shown as 62.5%. Format drops
            // trailing zeros, so 500 reads 50%, where std::to_string would give six decimals.
            mohePoint = static_cast<float>(param) / 1000.0f * 100.0f;
            SetText(pointNum, Format("{0}", mohePoint) + "%");
            break;
        // Winner runs only for kinds 1 to 5 and the other four are handled above, so this is
        // GoldItem.
        default:
            SetSprite(pointImage, CustomResources::GetSpriteByName(c.picture));
            SetText(pointNum, std::to_string(param));
            jinyinPoint = param;
            break;
    }
}

void BookItemForm::StarSea(std::int32_t param) {
    using namespace bookitemform_detail;
    // Six digits, two each: hell, nightmare, normal.
    if (param < 0) {
        // Caught before the split because the minus sign would count as a digit: -30512 has six
        // characters and would read as -3, 5 and 12.
        FLogger::LogWarning("BookItemForm: a negative star-sea value " + std::to_string(param) + " reads as none");
        diyuPoint = emengPoint = normalPoint = 0;
    } else {
        std::string digits = std::to_string(param);
        // Leading zeros are lost in a number, so they are put back to keep the pairs aligned:
        // 30512 becomes 030512 and gives 3, 5 and 12. Digits after the sixth are ignored, so
        // 1234567 gives 12, 34 and 56.
        if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
        diyuPoint = std::stoi(digits.substr(0, 2));
        emengPoint = std::stoi(digits.substr(2, 2));
        normalPoint = std::stoi(digits.substr(4, 2));
    }
    SetText(hellNum, std::to_string(diyuPoint));
    SetText(nightmareNum, std::to_string(emengPoint));
    SetText(normalNum, std::to_string(normalPoint));
}

void BookItemForm::OnHeadClick() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterHonorForm(playerID);
}

void BookItemForm::OnPointDown() {
    using namespace bookitemform_detail;
    const Competition* c = CompetitionOf(itemType);
    if (c == nullptr) {
        Show(triggerTips, false);
        return;
    }
    std::string tip;
    // Each kind reads the field that Winner filled for it, so a value left over from another kind
    // is not picked up. The box value is passed as a number without the percent sign.
    switch (static_cast<BookItemType>(itemType)) {
        case BookItemType::RankItem: tip = LanguageTool::GetTextByKey(c->tip, tiantiPoint); break;
        case BookItemType::WeekItem: tip = LanguageTool::GetTextByKey(c->tip, zhousaiPoint); break;
        case BookItemType::BoxItem: tip = LanguageTool::GetTextByKey(c->tip, mohePoint); break;
        case BookItemType::SrartItem: tip = LanguageTool::GetTextByKey(c->tip, diyuPoint, emengPoint, normalPoint); break;
        case BookItemType::GoldItem: tip = LanguageTool::GetTextByKey(c->tip, jinyinPoint); break;
    }
    SetText(tipsText, tip);
    Show(triggerTips, true);
}

void BookItemForm::OnPointUp() { bookitemform_detail::Show(triggerTips, false); }

void RegisterBookItemFormType() {
    SCREEN_TYPE(BookItemForm) SCREEN_METHODS(BookItemForm, OnHeadClick, OnPointDown, OnPointUp);
}
