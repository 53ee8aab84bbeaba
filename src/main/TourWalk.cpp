#include "main/TourWalk.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lobby/GameMain.h"
#include "app/profile/UIPlayerHeadIconForm.h"
#include "battle_view/replay/ReplayControl.h"
#include "cards/ui/CardControl.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "guild/forms/UISearchGuildForm.h"
#include "main/WalkFinger.h"
#include "pve/views/NewWorldMap.h"
#include "pve/views/UIWorldMapScene.h"
#include "pve/views/WarMap.h"
#include "pvp/hall_of_fame/UIHistoryBookForm.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/RankListControl.h"
#include "rewards/achievements/AchievementControl.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/welfare/UIBlessForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "shop/stores/ShopControl.h"
#include "social/forms/UIEmailForm.h"
#include "social/forms/UISocialForm.h"
#include "ui/widgets/UIChangeScale.h"

namespace cardclient {

namespace tourwalk {

// Frames a tap waits for its target to come out from under whatever covers it, frames a tapped button has
// to show its screen, and frames a closed screen has to go.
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

// What covers `target` at its screen point, by its path from the scene root, for the trace.
std::string FrontOf(const engine::SceneObject* target) {
    const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(target);
    const engine::UiInput* events = engine::UiInput::Current();
    const engine::SceneObject* top = at && events != nullptr ? events->HitTestTop(*at).Object() : nullptr;
    std::string path;
    for (const engine::Transform* t = top != nullptr ? top->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        path = "/" + t->Owner()->Name() + path;
    }
    return path.empty() ? "nothing" : path.substr(1);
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

class TourWalk : public Walk {
public:
    explicit TourWalk(TraceFn trace) : trace_(std::move(trace)), stops_(Stops()) {}

    Step OnFrame() override {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (!lobby) return Fail("the lobby is gone");
        if (index_ >= stops_.size()) {
            trace_("tour: " + std::to_string(tapped_) + " buttons, " + std::to_string(opened_) + " screens opened");
            return Step::Done;
        }
        const Stop& stop = stops_[index_];
        switch (stage_) {
            case Stage::ToMap: return ToMap(*lobby, stop);
            case Stage::Tap: return Tap(*lobby, stop);
            case Stage::Release: return Release(Stage::AwaitOpen);
            case Stage::AwaitOpen: return AwaitOpen(*lobby, stop);
            case Stage::Close: return Close(*lobby, stop);
            case Stage::CloseRelease: return Release(Stage::AwaitClosed);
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
            case Stage::Release:
            case Stage::CloseRelease: return "the finger did not leave " + stop.name;
            case Stage::AwaitOpen: return stop.name + " opened nothing";
            case Stage::Close:
            case Stage::AwaitClosed: return "the " + stop.form + " screen of " + stop.name + " did not close";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { ToMap, Tap, Release, AwaitOpen, Close, CloseRelease, AwaitClosed, Failed };

    // The campaign map's stops start on the map: from the lobby through the campaign button, from the
    // world map through its first land (a press and release on it enters its campaign).
    Step ToMap(GameMain& lobby, const Stop& stop) {
        if (down_) {
            finger_.Up();
            down_ = false;
            return Step::Going;
        }
        if (!stop.onCampaignMap || CampaignMapShown() != nullptr) {
            // The campaign's description, shown on the first entry, is closed first.
            pveview::WarMap* map = pveview::WarMap::Instance();
            engine::SceneObject* desc = map != nullptr ? map->goDesc.TryGet() : nullptr;
            if (stop.onCampaignMap && desc != nullptr && desc->ActiveInHierarchy()) {
                return Press(At(map->Owner(), "goDesc/closeBtn"), "the campaign description's close button", Stage::ToMap);
            }
            stage_ = Stage::Tap;
            frames_ = 0;
            return Step::Going;
        }
        if (++frames_ > kCoverFrames) return Fail(Waiting());
        if (WorldMapShown(lobby) != nullptr) {
            pveview::NewWorldMap* world = pveview::NewWorldMap::Instance();
            const std::optional<engine::Vector3> land = world != nullptr ? world->Land1ScreenPoint() : std::nullopt;
            if (!land) return Fail("the world map has no first land on screen");
            if (frames_ % 30 != 1) return Step::Going;  // one press and release, then a second to enter
            finger_.Down({land->x, land->y});
            down_ = true;
            trace_("tour: the world map's first land is tapped at " + finger_.Where());
            return Step::Going;
        }
        if (frames_ % 30 != 1) return Step::Going;
        return Press(FunctionButton(lobby, 6), "the campaign button", Stage::ToMap);
    }

    // A press on `target` as soon as nothing covers it; the release follows on the next frame.
    Step Press(engine::SceneObject* target, const std::string& name, Stage then) {
        std::string why;
        const std::optional<engine::Vector2> at = target != nullptr ? WalkFinger::Reach(target, why) : std::nullopt;
        if (!at) {
            if (target == nullptr) why = "it is not there";
            if (covered_++ == 0) trace_("tour: " + name + " waits: " + why);
            if (covered_ < kCoverFrames) return Step::Going;
            return Fail(name + " cannot be tapped: " + why);
        }
        covered_ = 0;
        finger_.Down(*at);
        down_ = true;
        trace_("tour: " + name + " is tapped at " + finger_.Where());
        stage_ = then;
        return Step::Going;
    }

    Step Tap(GameMain& lobby, const Stop& stop) {
        if (down_) {
            finger_.Up();
            down_ = false;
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
        // A button that is disabled for a while after a use (the history book's) is waited for.
        if (const engine::Selectable* s = button->GetComponent<engine::Button>(); s != nullptr && !s->IsInteractable()) {
            if (++frames_ < kCoverFrames) return Step::Going;
            return Fail(stop.name + " stays disabled");
        }
        std::string why;
        const std::optional<engine::Vector2> at = WalkFinger::Reach(button, why);
        if (!at) {
            if (why.find(" is in front") != std::string::npos) why = FrontOf(button) + " is in front";
            if (covered_++ == 0) trace_("tour: " + stop.name + " waits: " + why);
            if (covered_ < kCoverFrames) return Step::Going;
            return Fail(stop.name + " cannot be tapped: " + why);
        }
        covered_ = 0;
        finger_.Down(*at);
        down_ = true;
        ++tapped_;
        trace_("tour: " + stop.name + " is tapped at " + finger_.Where());
        frames_ = 0;
        stage_ = Stage::Release;
        return Step::Going;
    }

    Step Release(Stage then) {
        finger_.Up();
        down_ = false;
        frames_ = 0;
        stage_ = then;
        return Step::Going;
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
            // The back key, one frame down.
            engine::Input::InjectKey(engine::KeyCode::Escape, true);
            keyDown_ = true;
            trace_("tour: the " + stop.form + " screen is left with the back key");
            frames_ = 0;
            stage_ = Stage::AwaitClosed;
            return Step::Going;
        }
        engine::SceneObject* close = stop.close(lobby);
        std::string why;
        const std::optional<engine::Vector2> at = close != nullptr ? WalkFinger::Reach(close, why) : std::nullopt;
        if (!at) {
            if (close == nullptr) why = "it has none";
            else if (why.find(" is in front") != std::string::npos) why = FrontOf(close) + " is in front";
            if (covered_++ == 0) trace_("tour: the close button of " + stop.form + " waits: " + why);
            if (covered_ < kCoverFrames) return Step::Going;
            return Fail("the " + stop.form + " screen cannot be closed: " + why);
        }
        covered_ = 0;
        finger_.Down(*at);
        down_ = true;
        trace_("tour: the " + stop.form + " screen's " + close->Name() + " is tapped");
        stage_ = Stage::CloseRelease;
        return Step::Going;
    }

    Step AwaitClosed(GameMain& lobby, const Stop& stop) {
        if (keyDown_) {
            engine::Input::InjectKey(engine::KeyCode::Escape, false);
            keyDown_ = false;
        }
        if (stop.shown(lobby) != nullptr) {
            // The back key closes the top window of the stack, which may be a page inside the screen: it is
            // pressed again, a few times at most.
            if (!stop.close && frames_ > 0 && frames_ % kBackKeyFrames == 0 && backPresses_ < kBackKeyPresses) {
                ++backPresses_;
                engine::Input::InjectKey(engine::KeyCode::Escape, true);
                keyDown_ = true;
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
        covered_ = 0;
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
    std::size_t index_ = 0;
    Stage stage_ = Stage::ToMap;
    int frames_ = 0;
    int covered_ = 0;
    int tapped_ = 0;
    int opened_ = 0;
    bool down_ = false;
    bool keyDown_ = false;
    int backPresses_ = 0;
    WalkFinger finger_;
    std::string failure_;
};

}  // namespace tourwalk

std::unique_ptr<Walk> MakeTourWalk(Walk::TraceFn trace) { return std::make_unique<tourwalk::TourWalk>(std::move(trace)); }

}  // namespace cardclient
