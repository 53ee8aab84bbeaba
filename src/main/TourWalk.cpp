#include "main/TourWalk.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lobby/GameMain.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "battle_view/replay/ReplayControl.h"
#include "cards/screens/CardControl.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "guild/screens/UISearchGuildForm.h"
#include "main/WalkChannel.h"
#include "pve/screens/NewWorldMap.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/WarMap.h"
#include "pvp/hall_of_fame/UIHistoryBookForm.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/RankListControl.h"
#include "rewards/achievements/AchievementControl.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/welfare/UIBlessForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "shop/stores/ShopControl.h"
#include "social/screens/UIEmailForm.h"
#include "social/screens/UISocialForm.h"
#include "ui/widgets/UIChangeScale.h"

namespace cardclient {

namespace tourwalk {

// Game seconds a tap waits for its target to come out from under whatever covers it (or to be enabled
// again), frames the campaign map has to open, frames a tapped button has to show its screen, and frames a
// closed screen has to go.
constexpr int kCoverSeconds = 10;
constexpr int kCoverFrames = 300;
constexpr int kOpenFrames = 90;
constexpr int kCloseFrames = 150;
// Frames the lobby's buttons have to show (after the lobby has loaded, or a screen has closed), and frames
// a single button has to show before the walk counts it as hidden (a notice button without its notice).
constexpr int kLobbyFrames = 600;
constexpr int kShowFrames = 15;
// Frames between back-key presses on a screen that has no close control, and the presses it gets.
constexpr int kBackKeyFrames = 10;
constexpr int kBackKeyPresses = 10;

engine::SceneObject* At(engine::SceneObject* root, const char* path) {
    if (root == nullptr) return nullptr;
    if (path == nullptr || *path == '\0') return root;
    engine::Transform* t = root->GetTransform()->Find(path);
    return t != nullptr ? t->Owner() : nullptr;
}

// What keeps `o` from showing: itself or the nearest ancestor switched off, by name.
std::string HiddenBy(const engine::SceneObject* o) {
    if (o == nullptr) return "it is not there";
    for (const engine::Transform* t = o->GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->Owner()->ActiveSelf()) return t->Owner() == o ? "it is switched off" : t->Owner()->Name() + " is switched off";
    }
    return "it is shown";
}

// The part of a form's object that shows it, when it is shown.
engine::SceneObject* Shown(engine::SceneObject* root, const char* part) {
    engine::SceneObject* o = At(root, part);
    return o != nullptr && o->ActiveInHierarchy() ? o : nullptr;
}

template <class T>
engine::SceneObject* OwnerOf(T* component) {
    return component != nullptr ? component->Owner() : nullptr;
}

engine::SceneObject* LobbyAt(GameMain& lobby, const char* path) { return At(lobby.GameMainCanvasObj.TryGet(), path); }

engine::SceneObject* FunctionButton(GameMain& lobby, std::size_t key) {
    UIChangeScale* button = key < lobby.BtnList.size() ? lobby.BtnList[key].TryGet() : nullptr;
    return OwnerOf(button);
}

// A notice button is hidden by its scale.
engine::SceneObject* Scaled(engine::SceneObject* o) {
    return o != nullptr && o->GetTransform()->LocalScale().x > 0 ? o : nullptr;
}

// ---- the screens, by their real forms ----

engine::SceneObject* ShopShown() { return Shown(OwnerOf(ShopControl::Current.Get()), "ShopCanvas"); }
engine::SceneObject* ShopClose() { return At(OwnerOf(ShopControl::Current.Get()), "ShopCanvas/BackBtn"); }
engine::SceneObject* TaskShown() { return Shown(OwnerOf(TaskControl::Instance.TryGet()), "TaskCanvas"); }
engine::SceneObject* TaskClose() { return At(OwnerOf(TaskControl::Instance.TryGet()), "TaskCanvas/CloseBtn"); }
engine::SceneObject* AchievementShown() {
    return Shown(OwnerOf(AchievementControl::Instance.TryGet()), "AchievementCanvas");
}
engine::SceneObject* RankShown() { return Shown(OwnerOf(RankListControl::Instance.TryGet()), "Canvas"); }
engine::SceneObject* RankClose() { return At(OwnerOf(RankListControl::Instance.TryGet()), "Canvas/Bg/BackBtn"); }
engine::SceneObject* ReplayShown() { return Shown(OwnerOf(ReplayControl::Instance.Get()), "Canvas"); }
engine::SceneObject* PvpShown() { return Shown(OwnerOf(PvpControl::Instance.TryGet()), ""); }
engine::SceneObject* PvpClose() { return At(OwnerOf(PvpControl::Instance.TryGet()), "GoPvp/BackBtn"); }
engine::SceneObject* DeckShown() { return Shown(OwnerOf(CardControl::Instance.Get()), ""); }
engine::SceneObject* DeckClose() { return At(OwnerOf(CardControl::Instance.Get()), "BackBtn"); }
engine::SceneObject* MailShown() { return Shown(OwnerOf(UIEmailForm::Instance.Get()), "EmailCanvas"); }
engine::SceneObject* MailClose() { return At(OwnerOf(UIEmailForm::Instance.Get()), "EmailCanvas/CloseBtn"); }

engine::SceneObject* WorldMapShown(GameMain& lobby) {
    pveview::NewWorldMap* map = pveview::NewWorldMap::Instance();
    engine::SceneObject* scene = map != nullptr ? map->m_worldMapScene.TryGet() : nullptr;
    engine::SceneObject* group = lobby.m_mainGroup.TryGet();
    if (scene == nullptr || !scene->ActiveInHierarchy() || (group != nullptr && group->ActiveInHierarchy())) return nullptr;
    return scene;
}
engine::SceneObject* WorldMapClose() {
    pveview::UIWorldMapScene* host = pveview::UIWorldMapScene::Instance();
    return host != nullptr ? host->CloseBtn.TryGet() : nullptr;
}

engine::SceneObject* CampaignMapShown() {
    pveview::WarMap* map = pveview::WarMap::Instance();
    return map != nullptr && map->Owner()->ActiveInHierarchy() ? map->Owner() : nullptr;
}

engine::SceneObject* BookShown(GameMain& lobby) {
    engine::SceneObject* form = lobby.m_UIHistoryBookForm.TryGet();
    return form != nullptr && form->GetComponent<UIHistoryBookForm>() != nullptr ? Shown(form, "") : nullptr;
}
engine::SceneObject* BookClose(GameMain& lobby) { return At(lobby.m_UIHistoryBookForm.TryGet(), "closeBtn"); }
engine::SceneObject* SocialShown(GameMain& lobby) { return Shown(OwnerOf(lobby.m_socialForm.TryGet()), ""); }
engine::SceneObject* SocialClose(GameMain& lobby) { return At(OwnerOf(lobby.m_socialForm.TryGet()), "m_closeBtn"); }
// The hub's form object stays up once made; the hub itself is its main face, which it shows and hides.
engine::SceneObject* BoonShown(GameMain& lobby) { return Shown(OwnerOf(lobby.UIBoonForm.TryGet()), "BoonMainFace"); }
engine::SceneObject* BlessShown(GameMain& lobby) { return Shown(OwnerOf(lobby.blessForm.TryGet()), ""); }
engine::SceneObject* GuildSearchRoot(GameMain& lobby) {
    auto* form = dynamic_cast<UISearchGuildForm*>(lobby.searchGuildForm.get());
    return form != nullptr ? form->CurrentEntity() : nullptr;
}
engine::SceneObject* HeadIconRoot() {
    for (UIPlayerHeadIconForm* form : engine::SceneObject::FindComponents<UIPlayerHeadIconForm>(true)) return form->Owner();
    return nullptr;
}

// One button of the tour: where it is, the real form its tap must show, and that form's own way out.
struct Stop {
    std::string name;
    std::string form;
    bool onCampaignMap = false;
    std::function<engine::SceneObject*(GameMain&)> button;
    std::function<engine::SceneObject*(GameMain&)> shown;
    // None: the screen has no close control of its own and goes with the back key.
    std::function<engine::SceneObject*(GameMain&)> close;
};

std::vector<Stop> Stops() {
    using L = GameMain&;
    auto shop = [](L) { return ShopShown(); };
    auto shopClose = [](L) { return ShopClose(); };
    auto book = [](L g) { return BookShown(g); };
    auto bookClose = [](L g) { return BookClose(g); };
    auto pvp = [](L) { return PvpShown(); };
    auto pvpClose = [](L) { return PvpClose(); };
    std::vector<Stop> stops = {
        {"the shop button", "ShopControl", false, [](L g) { return FunctionButton(g, 0); }, shop, shopClose},
        {"the task button", "TaskControl", false, [](L g) { return FunctionButton(g, 1); }, [](L) { return TaskShown(); },
         [](L) { return TaskClose(); }},
        {"the achievement button", "AchievementControl", false, [](L g) { return FunctionButton(g, 2); },
         [](L) { return AchievementShown(); }, {}},
        {"the rank button", "RankListControl", false, [](L g) { return FunctionButton(g, 3); },
         [](L) { return RankShown(); }, [](L) { return RankClose(); }},
        {"the replay button", "ReplayControl", false, [](L g) { return FunctionButton(g, 4); },
         [](L) { return ReplayShown(); }, {}},
        {"the PvP button", "PvpControl", false, [](L g) { return FunctionButton(g, 5); }, pvp, pvpClose},
        {"the campaign button", "NewWorldMap", false, [](L g) { return FunctionButton(g, 6); },
         [](L g) { return WorldMapShown(g); }, [](L) { return WorldMapClose(); }},
        {"the deck button", "CardControl", false, [](L g) { return FunctionButton(g, 7); }, [](L) { return DeckShown(); },
         [](L) { return DeckClose(); }},
        {"the social button", "UISocialForm", false, [](L g) { return FunctionButton(g, 8); },
         [](L g) { return SocialShown(g); }, [](L g) { return SocialClose(g); }},
        {"the history book button", "UIHistoryBookForm", false, [](L g) { return FunctionButton(g, 9); }, book, bookClose},
        {"the welfare button", "UIBoonForm", false, [](L g) { return FunctionButton(g, 10); },
         [](L g) { return BoonShown(g); }, {}},
        {"the guild button", "UISearchGuildForm", false, [](L g) { return FunctionButton(g, 11); },
         [](L g) { return Shown(GuildSearchRoot(g), ""); }, [](L g) { return At(GuildSearchRoot(g), "BG/closeBtn"); }},
        {"the mail button", "UIEmailForm", false, [](L g) { return LobbyAt(g, "MainUIAnima/EmailBtn"); },
         [](L) { return MailShown(); }, [](L) { return MailClose(); }},
        {"the card-pack button", "ShopControl", false, [](L g) { return LobbyAt(g, "MainUIAnima/CardPackageBtn"); }, shop,
         shopClose},
        {"the blessing button", "UIBlessForm", false, [](L g) { return Scaled(OwnerOf(g.BlessBtn.TryGet())); },
         [](L g) { return BlessShown(g); }, {}},
        {"the corner history book button", "UIHistoryBookForm", false,
         [](L g) { return OwnerOf(g.bookBtn.TryGet()); }, book, bookClose},
        {"the PvP entrance", "PvpControl", false, [](L g) { return OwnerOf(g.PvpBtn.TryGet()); }, pvp, pvpClose},
        {"the avatar", "UIPlayerHeadIconForm", false, [](L g) { return LobbyAt(g, "MainUIAnima/PlayerNameForm/PlayerIcon"); },
         [](L) { return Shown(HeadIconRoot(), "Panel"); }, [](L) { return At(HeadIconRoot(), "Panel/closButton"); }},
        {"the diamond plus", "ShopControl", false, [](L g) { return OwnerOf(g.addDiamond.TryGet()); }, shop, shopClose},
    };
    auto mapButton = [](const char* path) {
        return [path](L) { return At(CampaignMapShown(), path); };
    };
    const std::vector<Stop> onMap = {
        {"the campaign map's shop button", "ShopControl", true, mapButton("goUI/ButtonEnterShop"), shop, shopClose},
        {"the campaign map's achievement button", "AchievementControl", true, mapButton("goUI/ButtonAchivement"),
         [](L) { return AchievementShown(); }, {}},
        {"the campaign map's deck button", "CardControl", true, mapButton("goUI/ButtonDeck"), [](L) { return DeckShown(); },
         [](L) { return DeckClose(); }},
        {"the campaign map's card-pack button", "ShopControl", true, mapButton("goUI/ButtonCardPackage"), shop, shopClose},
        {"the campaign map's back button", "NewWorldMap", true, mapButton("goUI/ButtonBack"),
         [](L g) { return CampaignMapShown() == nullptr ? WorldMapShown(g) : nullptr; }, [](L) { return WorldMapClose(); }},
    };
    stops.insert(stops.end(), onMap.begin(), onMap.end());
    return stops;
}

// The tour's finger is the control channel's: each tap, each key and each wait for a control to come out
// from under a cover is one of its commands, run as a person's would be. Which buttons there are, what
// each must open and how that screen is left is the tour's own list, read from the screen in C++.
class TourWalk : public Walk {
public:
    explicit TourWalk(TraceFn trace) : trace_(trace), stops_(Stops()), channel_("tour", std::move(trace)) {}

    Step OnFrame() override {
        if (!channel_.Open()) return Fail("the tour's control channel could not be opened");
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby) return Fail("the lobby is gone");
        channel_.OnFrame();
        // A command that takes frames holds the tour until it is answered.
        if (channel_.Busy()) return Step::Going;
        if (index_ >= stops_.size()) {
            trace_("tour: " + std::to_string(tapped_) + " buttons, " + std::to_string(opened_) + " screens opened");
            return Step::Done;
        }
        const Stop& stop = stops_[index_];
        switch (stage_) {
            case Stage::ToMap: return ToMap(*lobby, stop);
            case Stage::Tap: return Tap(*lobby, stop);
            case Stage::AwaitOpen: return AwaitOpen(*lobby, stop);
            case Stage::Close: return Close(*lobby, stop);
            case Stage::AwaitClosed: return AwaitClosed(*lobby, stop);
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    std::string Waiting() const override {
        if (stage_ == Stage::Failed || index_ >= stops_.size()) return failure_;
        const Stop& stop = stops_[index_];
        switch (stage_) {
            case Stage::ToMap: return "the campaign map of campaign 1 did not open for " + stop.name;
            case Stage::Tap: return stop.name + " was not shown";
            case Stage::AwaitOpen: return stop.name + " opened nothing";
            case Stage::Close:
            case Stage::AwaitClosed: return "the " + stop.form + " screen of " + stop.name + " did not close";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { ToMap, Tap, AwaitOpen, Close, AwaitClosed, Failed };

    // A finger's tap on `target` through the channel, once nothing covers it; Done once tapped.
    Step TapOn(const engine::SceneObject* target, const std::string& name) {
        std::string why;
        switch (channel_.TapOn(target, kCoverSeconds, why)) {
            case WalkChannel::Tap::Going: return Step::Going;
            case WalkChannel::Tap::Failed: return Fail(name + " cannot be tapped: " + why);
            case WalkChannel::Tap::Done: break;
        }
        trace_("tour: " + name + " is tapped at " + channel_.TappedAt());
        return Step::Done;
    }

    // A tap at a screen point (the world map's lands are drawn, no control).
    void TapAt(const engine::Vector3& at, const std::string& name) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        trace_("tour: " + name + " is tapped at [" + std::to_string(x) + "," + std::to_string(y) + "]");
        channel_.Command("tap " + std::to_string(x) + "," + std::to_string(y));
    }

    // The campaign map's stops start on the map: from the lobby through the campaign button, from the
    // world map through its first land (a tap on it enters its campaign).
    Step ToMap(GameMain& lobby, const Stop& stop) {
        if (channel_.Tapping()) {
            const Step tapped = TapOn(nullptr, pressing_);
            if (tapped != Step::Done) return tapped;
            frames_ = 0;
            return Step::Going;
        }
        if (landTapped_) {
            // The land's tap is answered once the finger has let go; the campaign then opens.
            if (!channel_.Answer()) return Step::Going;
            landTapped_ = false;
        }
        if (!stop.onCampaignMap || CampaignMapShown() != nullptr) {
            // The campaign's description, shown on the first entry, is closed first.
            pveview::WarMap* map = pveview::WarMap::Instance();
            engine::SceneObject* desc = map != nullptr ? map->goDesc.TryGet() : nullptr;
            if (stop.onCampaignMap && desc != nullptr && desc->ActiveInHierarchy()) {
                pressing_ = "the campaign description's close button";
                return TapOn(At(map->Owner(), "goDesc/closeBtn"), pressing_);
            }
            stage_ = Stage::Tap;
            frames_ = 0;
            return Step::Going;
        }
        if (++frames_ > kCoverFrames) return Fail(Waiting());
        if (frames_ % 30 != 1) return Step::Going;  // one tap, then a second to enter
        if (WorldMapShown(lobby) != nullptr) {
            pveview::NewWorldMap* world = pveview::NewWorldMap::Instance();
            const std::optional<engine::Vector3> land = world != nullptr ? world->Land1ScreenPoint() : std::nullopt;
            if (!land) return Fail("the world map has no first land on screen");
            landTapped_ = true;
            TapAt(*land, "the world map's first land");
            return Step::Going;
        }
        pressing_ = "the campaign button";
        return TapOn(FunctionButton(lobby, 6), pressing_);
    }

    Step Tap(GameMain& lobby, const Stop& stop) {
        if (channel_.Tapping()) {
            const Step tapped = TapOn(nullptr, stop.name);
            if (tapped != Step::Done) return tapped;
            ++tapped_;
            frames_ = 0;
            stage_ = Stage::AwaitOpen;
            return Step::Going;
        }
        // The lobby's buttons show with its main group once it has loaded and after each screen closes.
        engine::SceneObject* anima = lobby.m_mainUIAnima.TryGet();
        if (!stop.onCampaignMap && anima != nullptr && !anima->ActiveInHierarchy()) {
            if (++frames_ < kLobbyFrames) return Step::Going;
            return Fail("the lobby's buttons did not show");
        }
        engine::SceneObject* button = stop.button(lobby);
        if (button == nullptr || !button->ActiveInHierarchy()) {
            if (++frames_ < kShowFrames) return Step::Going;
            trace_("tour: " + stop.name + " is not shown (" + HiddenBy(button) + "); skipped");
            return Next();
        }
        // A button that is disabled for a while after a use (the history book's) is waited for by the
        // channel's wait, with what covers it.
        return TapOn(button, stop.name);
    }

    Step AwaitOpen(GameMain& lobby, const Stop& stop) {
        if (stop.shown(lobby) == nullptr) {
            if (++frames_ < kOpenFrames) return Step::Going;
            trace_("tour: " + stop.name + " opened nothing");
            return Fail(stop.name + " opened nothing");
        }
        ++opened_;
        trace_("tour: " + stop.name + " opens " + stop.form);
        frames_ = 0;
        stage_ = Stage::Close;
        return Step::Going;
    }

    Step Close(GameMain& lobby, const Stop& stop) {
        if (!stop.close) {
            trace_("tour: the " + stop.form + " screen is left with the back key");
            channel_.Command("key back");
            frames_ = 0;
            stage_ = Stage::AwaitClosed;
            return Step::Going;
        }
        engine::SceneObject* close = !channel_.Tapping() ? stop.close(lobby) : nullptr;
        if (!channel_.Tapping() && close == nullptr) return Fail("the " + stop.form + " screen cannot be closed: it has none");
        const std::string name = "the " + stop.form + " screen's " + (close != nullptr ? close->Name() : closing_);
        if (close != nullptr) closing_ = close->Name();
        const Step tapped = TapOn(close, name);
        if (tapped != Step::Done) return tapped;
        frames_ = 0;
        stage_ = Stage::AwaitClosed;
        return Step::Going;
    }

    Step AwaitClosed(GameMain& lobby, const Stop& stop) {
        if (stop.shown(lobby) != nullptr) {
            // The back key closes the top window of the stack, which may be a page inside the screen: it is
            // pressed again, a few times at most.
            if (!stop.close && frames_ > 0 && frames_ % kBackKeyFrames == 0 && backPresses_ < kBackKeyPresses) {
                ++backPresses_;
                channel_.Command("key back");
            }
            if (++frames_ < kCloseFrames) return Step::Going;
            return Fail("the " + stop.form + " screen of " + stop.name + " did not close");
        }
        backPresses_ = 0;
        return Next();
    }

    Step Next() {
        ++index_;
        frames_ = 0;
        stage_ = Stage::ToMap;
        return Step::Going;
    }

    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        return Step::Failed;
    }

    TraceFn trace_;
    std::vector<Stop> stops_;
    WalkChannel channel_;
    std::string pressing_;
    std::string closing_;
    bool landTapped_ = false;
    std::size_t index_ = 0;
    Stage stage_ = Stage::ToMap;
    int frames_ = 0;
    int tapped_ = 0;
    int opened_ = 0;
    int backPresses_ = 0;
    std::string failure_;
};

}  // namespace tourwalk

std::unique_ptr<Walk> MakeTourWalk(Walk::TraceFn trace) { return std::make_unique<tourwalk::TourWalk>(std::move(trace)); }

}  // namespace cardclient
