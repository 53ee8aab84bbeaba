#include "main/PvpWalk.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pvp/PVPSystem.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "pvp/hall_of_fame/UIHistoryBookForm.h"
#include "pvp/ladder/UIPVPWorldForm.h"

namespace cardclient {

namespace pvpwalk {

template <class T>
T* ShownComponent(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.TryGet();
    return o != nullptr && o->ActiveInHierarchy() ? o->GetComponent<T>() : nullptr;
}

class PvpWalk : public Walk {
public:
    explicit PvpWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby || !Player::PlayerData) return Fail("the lobby is gone");
        switch (stage_) {
            case Stage::EnterPvp: return EnterPvp(*lobby);
            case Stage::AwaitLadderOpen: return AwaitLadderOpen();
            case Stage::AwaitWorldForm: return AwaitWorldForm(*lobby);
            case Stage::AwaitBook: return AwaitBook(*lobby);
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        switch (stage_) {
            case Stage::EnterPvp: return "the PvP system did not come up";
            case Stage::AwaitLadderOpen: return "the server did not open the ladder (120201)";
            case Stage::AwaitWorldForm: return "the ladder score answer did not open the ladder world form";
            case Stage::AwaitBook: return "the hall-of-fame answer did not open the history book";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { EnterPvp, AwaitLadderOpen, AwaitWorldForm, AwaitBook, Failed };

    Step EnterPvp(GameMain& lobby) {
        if (CurrentPvpSystem() == nullptr) return Step::Going;
        trace_("walk pvp: the PvP lobby opens");
        lobby.ShowPVP(true);
        stage_ = Stage::AwaitLadderOpen;
        return Step::Going;
    }

    Step AwaitLadderOpen() {
        PVPSystem* pvp = CurrentPvpSystem();
        if (pvp == nullptr || !pvp->isOpenRank) return Step::Going;
        trace_("walk pvp: the ladder is open; its score is asked for");
        pvp->RequestJiFenScore();
        stage_ = Stage::AwaitWorldForm;
        return Step::Going;
    }

    Step AwaitWorldForm(GameMain& lobby) {
        UIPVPWorldForm* form = ShownComponent<UIPVPWorldForm>(lobby.m_PVPWorldForm);
        engine::Button* match = form != nullptr ? form->m_matchBtn.TryGet() : nullptr;
        if (match == nullptr || !match->IsInteractable()) return Step::Going;
        const auto& decks = Player::PlayerData->DeckList;
        const std::int32_t current = Player::CurrentDeckIndex;
        if (current < 0 || current >= static_cast<std::int32_t>(decks.size()) || !decks[static_cast<std::size_t>(current)]) {
            return Fail("the player has no deck to fight the ladder with");
        }
        match->Press();
        if (!form->dtLastMatchTime) return Fail("the match button sent no request");
        trace_("walk pvp: the ladder world form shows " + TextOf(form->TextRankScore) + "; match pressed with deck " +
               std::to_string(decks[static_cast<std::size_t>(current)]->GroupId));
        if (engine::Button* close = form->m_closeBtn.TryGet()) close->Press();
        lobby.ShowPVPWorldForm(false);
        trace_("walk pvp: back in the PvP lobby; the book button is pressed");
        lobby.ShowHistoryBook();
        stage_ = Stage::AwaitBook;
        return Step::Going;
    }

    Step AwaitBook(GameMain& lobby) {
        UIHistoryBookForm* book = ShownComponent<UIHistoryBookForm>(lobby.m_UIHistoryBookForm);
        const BookSystem* books = CurrentBookSystem();
        if (book == nullptr || books == nullptr || !books->isResBookMsg) return Step::Going;
        trace_("walk pvp: the history book shows pages " + TextOf(book->leftPage) + " and " + TextOf(book->rightPage));
        return Step::Done;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text.TryGet();
        return t ? t->GetText() : std::string();
    }

    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk pvp: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::EnterPvp;
    std::string failure_;
};

}  // namespace pvpwalk

std::unique_ptr<Walk> MakePvpWalk(Walk::TraceFn trace) {
    return std::make_unique<pvpwalk::PvpWalk>(std::move(trace));
}

}  // namespace cardclient
