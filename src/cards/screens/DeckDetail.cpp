/*
 * Runs the deck editor's panel: the card rows, mana bars, combat power, race icons and the rename
 * dialog. RefreshDeckShow is the centre: it sorts the summary held by CardSystem, fills a row pool
 * that Init builds once, and recomputes the shared RaceIndex, the mana counts and the power, from
 * which RefreshRaceIcon, CalcMana and ShowPowerChange draw. DeckOptions changes the deck first and
 * refreshes afterwards, passing the reason for the change through IsAdjustingDeck and
 * isOptionBuild. Names go through the decknames helpers and CheckContent before CardControl is
 * asked to save them.
 */
#include "cards/screens/DeckDetail.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/SocialHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardSort.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardInDeck.h"
#include "cards/screens/DeckAttackValue.h"
#include "cards/screens/ScreenParts.h"
#include "config/DeckRecord.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/FLogger.h"
#include "foundation/GankTools.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/SdkHook.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIManaCountForm.h"

namespace decknames {

namespace {

// The byte offset after the code points from `from` on that `take` accepts (an invalid sequence is
// handed over as a negative code point).
template <class Take>
std::int32_t TakeWhile(const std::uint8_t* s, std::int32_t from, std::int32_t length, Take&& take) {
    while (from < length) {
        std::int32_t next = from;
        UChar32 c = 0;
        // U8_NEXT moves past at least one byte even on an invalid sequence, so the loop always
        // advances. The offset is committed only after `take` accepts, which keeps the result on a
        // code point boundary.
        U8_NEXT(s, next, length, c);
        if (!take(c)) break;
        from = next;
    }
    return from;
}

// The sign test keeps the negative value of an invalid sequence away from the ICU lookup; such
// bytes count as text, so Trim stops at them.
bool IsSpace(UChar32 c) { return c >= 0 && u_isUWhiteSpace(c); }

// A code point above U+FFFF needs a surrogate pair in UTF-16, hence two units; an invalid sequence
// counts as one.
std::int32_t Utf16Width(UChar32 c) { return c > 0xFFFF ? 2 : 1; }

}  // namespace

// Walks inward from both ends by whole code points, so Unicode spaces of several bytes are removed
// too. The backward loop stops at `begin`: for a text of spaces only, begin equals the length, the
// loop does not run and the result is empty.
std::string Trim(const std::string& text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    const std::int32_t begin = TakeWhile(s, 0, length, IsSpace);
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c = 0;
        U8_PREV(s, 0, previous, c);
        if (!IsSpace(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::string Cut(const std::string& text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // The UTF-16 length first, then as many whole code points as fit in the units kept.
    std::int32_t units = 0;
    TakeWhile(s, 0, length, [&units](UChar32 c) {
        units += Utf16Width(c);
        return true;
    });
    // At least one unit is dropped, and at most six are kept. Eight ASCII letters have 8 units and
    // keep 6; four characters of one unit each keep 3. An empty text gives -1 here, and the walk
    // below then ends at offset 0.
    const std::int32_t keep = std::min(6, units - 1);
    std::int32_t used = 0;
    const std::int32_t end = TakeWhile(s, 0, length, [&](UChar32 c) {
        // A pair that would only half fit is left out whole. Three supplementary characters have 6
        // units, so 5 may stay: two of them use 4, and the third would need 6.
        if (used + Utf16Width(c) > keep) return false;
        used += Utf16Width(c);
        return true;
    });
    return text.substr(0, static_cast<std::size_t>(end));
}

// Stops at the first code point that needs a surrogate pair; an invalid sequence is negative and
// does not count.
bool HasSupplementary(const std::string& text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c > 0xFFFF) return true;
    }
    return false;
}

}  // namespace decknames

namespace deckdetaildetail {

// For notices that need no answer. DeckOptions builds its own box because it must pass Click as a
// callback.
void Box(const std::string& text, bool isWarning) {
    if (auto box = Hook<MessageBoxHook>::Require("the deck editor")) {
        box->ShowMessage("brul_提示", text, isWarning, 1, {}, {}, "", "");
    }
}

void Mark(const std::string& text) {
    if (auto sdk = Hook<SdkHook>::Get()) sdk->LogMark(420, text);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.TryGet()) t->SetText(text);
}

using cardscreenparts::BindClick;

// The integer a text shows; 0 when it is empty or no number.
std::int32_t ShownNumber(const std::string& text) {
    if (text.empty()) return 0;
    try {
        std::size_t used = 0;
        const long value = std::stol(text, &used);
        // The whole text has to be a number: "120" gives 120, while "120 x" leaves characters
        // unused and gives 0. std::stol throws for text without digits and for values out of
        // range, and both end as 0 as well.
        return used == text.size() ? static_cast<std::int32_t>(value) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace deckdetaildetail

// The label for the build button: build for an empty deck, complete for a partial one, optimise
// from DeckMaxNum up. DeckOptions branches on the same bounds, so a change here needs the same
// change there or the label will promise another action.
std::string_view DeckDetail::OptionKey(std::int32_t cards) {
    if (cards <= 0) return "brul_一键组卡";
    if (cards < CardSystem::DeckMaxNum) return "brul_一键补齐";
    return "brul_一键优化";
}

// Maps a cost to a bar index from 0 to 5, which also indexes ManaArray. Costs 0 and 1 share bar 0,
// cost 2 gives 1, cost 5 gives 4, and 6 or more gives 5.
std::int32_t DeckDetail::ManaBar(std::int32_t cost) {
    if (cost > 5) return 5;
    if (cost >= 2) return cost - 1;
    return 0;
}

void DeckDetail::OnCreated() {
    Instance.Set(this);
    UIManagement* management = Owner()->GetComponent<UIManagement>();
    if (management == nullptr) management = Owner()->AddComponent<UIManagement>();
    management->isCanClose = false;
    management->AfterClose();
    DeckUIment = management;
    // Starts with the plain look; RefreshRaceIcon decides on the special one once a deck is drawn.
    RefreshTwinkleLook(false);
    if (engine::SceneObject* explain = Explain.TryGet()) {
        UIManagement* explainManagement = explain->GetComponent<UIManagement>();
        if (explainManagement == nullptr) explainManagement = explain->AddComponent<UIManagement>();
        // Kept because OpenCombatValueExplain later hands CloseExplain to this component.
        ExplaionUIment = explainManagement;
    }
    for (const auto& part : {DialogObj, ChangeNameObj}) {
        // Added only where the object has none, so a component set up in the template keeps its
        // settings.
        if (engine::SceneObject* o = part.TryGet(); o != nullptr && o->GetComponent<UIManagement>() == nullptr) {
            o->AddComponent<UIManagement>();
        }
    }
}

void DeckDetail::OnStarted() { Init(); }

// Runs its body once, called by OnStarted or by the first RefreshDeckShow, whichever comes first.
// The flag is set before any work, so rows, bars and click bindings are not made twice.
void DeckDetail::Init() {
    using namespace deckdetaildetail;
    if (initialised_) return;
    initialised_ = true;
    rowTemplate_ = CustomResources::GetTemplateByName(kRowTemplate);
    manaTemplate_ = CustomResources::GetTemplateByName(kManaTemplate);
    // A template already assigned to the field takes precedence over the named default.
    if (!templateAttackValue) templateAttackValue = CustomResources::GetTemplateByName(kAttackValueTemplate);
    if (engine::Button* mask = MaskBtn.TryGet()) mask->Owner()->SetActive(false);
    BindClick(this, DeckBtn, &DeckDetail::ShowDialog);
    BindClick(this, DeleteDeckBtn, &DeckDetail::RemoveDeck);
    BindClick(this, CopyBtn, &DeckDetail::CopyDeck);
    BindClick(this, MaskBtn, &DeckDetail::HideDialog);
    BindClick(this, ChangeCancelBtn, &DeckDetail::CancelChangeName);
    BindClick(this, ChangeConfirmBtn, &DeckDetail::ChangeName);
    BindClick(this, RenameBtn, &DeckDetail::ShowChangeNameObj);
    BindClick(this, RemoveRaceBtn, &DeckDetail::RaceRemoveFromDeck);
    BindClick(this, CombatValueExplain, &DeckDetail::OpenCombatValueExplain);
    engine::UiRect* content = CardInGroupTrans.TryGet();
    // Without a content rect the rows hang directly under the panel, so the pool is still built.
    engine::Transform* rows = content != nullptr ? static_cast<engine::Transform*>(content) : Owner()->GetTransform();
    for (std::int32_t i = 0; i < kRows && rowTemplate_; ++i) {
        engine::SceneObject* made = UITool::CreateObject(rowTemplate_, rows);
        CardInDeck* row = made != nullptr ? made->GetComponent<CardInDeck>() : nullptr;
        // A template that yields no CardInDeck would fail for the remaining rows too, so building
        // stops. A shorter pool is allowed: RefreshDeckShow loops over the pool's real size and
        // not over kRows.
        if (row == nullptr) break;
        row->DeckGroup = engine::Ref<engine::Transform>(rows);
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        // Rows begin hidden, and RefreshDeckShow shows those that have an entry.
        made->SetActive(false);
        mCacheCardList.emplace_back(row);
    }
    engine::Transform* bars = ManaBgTran.TryGet();
    for (std::int32_t i = 0; i < kManaBars && manaTemplate_; ++i) {
        engine::SceneObject* made = UITool::CreateObject(manaTemplate_, bars != nullptr ? bars : Owner()->GetTransform());
        UIManaCountForm* bar = made != nullptr ? made->GetComponent<UIManaCountForm>() : nullptr;
        if (bar == nullptr) break;
        // Labels count up from "1", and the last bar reads "6+". They match ManaBar, so a card of
        // cost 0 is counted under the bar labelled "1".
        bar->Init(i < kManaBars - 1 ? std::to_string(i + 1) : std::string("6+"));
        ManaList.emplace_back(bar);
    }
}

void DeckDetail::SetOptionLabel(std::string_view key) {
    deckdetaildetail::SetText(DeckOptionText, LanguageTool::GetTextByKey(key));
}

// Draws a newly chosen deck. A null deck leaves the panel as it was, and a missing CardControl
// only costs the tip and the recommendation refresh.
void DeckDetail::Refresh(const std::shared_ptr<DeckRecord>& deck) {
    if (!deck) return;
    CardControl* manager = CardControl::Instance.Get();
    if (engine::SceneObject* tip = DeckTipObj.TryGet()) {
        // The tip has to read the deck's state before SetDeckState below sets it to false.
        tip->SetActive(manager != nullptr && manager->GetDeckState(deck->GroupId));
    }
    if (manager != nullptr) {
        manager->SetDeckState(deck->GroupId, false);
        manager->RefreshRecommendInfo();
    }
    deckdetaildetail::SetText(DeckNameText, deck->Name);
    // An id of -1 means that no single card changed, so no row is scrolled to or animated.
    RefreshDeckShow(-1);
    // Comes after RefreshDeckShow because that call sets the label from the card count alone. A
    // recommended deck offers the optimise label whatever its count.
    if (deck->recommedId != 0) {
        SetOptionLabel("brul_一键优化");
    } else {
        SetOptionLabel(OptionKey(static_cast<std::int32_t>(deck->Deck.size())));
    }
}

// Redraws the whole panel from the card summary. A positive `id` names the card that was just
// changed: its row is animated, a long list scrolls to it, and the refresh counts as an
// adjustment, which lets the power change be shown.
void DeckDetail::RefreshDeckShow(std::int32_t id) {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) return;
    // A refresh may arrive before OnStarted, when there are no rows or bars yet.
    Init();
    // RaceIndex is static and shared, so it is emptied and collected anew from the rows drawn
    // below; otherwise races of the previous deck would stay listed.
    CardSystem::RaceIndex.clear();
    auto& summary = cards->cardInfoInDeck;
    const CardTwinkleSortFunc order;
    // Sorts CardSystem's own list and not a copy, so entry i belongs to row i from here on. The
    // stable sort keeps the order of cards that compare equal, so they don't swap places between
    // refreshes.
    std::stable_sort(summary.begin(), summary.end(),
                     [&order](const auto& a, const auto& b) { return order.Compare(a.get(), b.get()) < 0; });
    DisplayerNum = 0;
    const auto entries = static_cast<std::int32_t>(summary.size());
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(mCacheCardList.size()); ++i) {
        CardInDeck* row = mCacheCardList[static_cast<std::size_t>(i)].TryGet();
        if (row == nullptr) continue;
        // Rows beyond the last entry still hold an earlier deck's content and must be hidden.
        if (i >= entries) {
            row->Show(false);
            continue;
        }
        const auto& entry = summary[static_cast<std::size_t>(i)];
        row->Show(true);
        row->Refresh(entry);
        ++DisplayerNum;
        // Keeps the order under the parent equal to the sorted order, even if rows were moved
        // since the last refresh.
        row->Owner()->GetTransform()->SetSiblingIndex(i);
        // A null entry keeps its row and counts in DisplayerNum, but has no race or id to read.
        if (!entry) continue;
        const auto race = static_cast<std::int32_t>(entry->GetCardRace());
        auto& races = CardSystem::RaceIndex;
        // Collects each race once, in row order and up to MaxRaceNum; RefreshRaceIcon sorts the
        // list afterwards.
        if (races.size() < static_cast<std::size_t>(CardSystem::MaxRaceNum) &&
            std::find(races.begin(), races.end(), race) == races.end()) {
            races.push_back(race);
        }
        if (id > 0 && entry->GetCardID() == id) {
            IsAdjustingDeck = true;
            // Up to six entries the list stays where it is; beyond that it scrolls to the changed
            // row.
            if (entries > 6) LerpMoveDeck(i);
            const GameMainSystem* system = GameCenter::gameMainSystem.get();
            // The row's entry animation is left out while the previous page is the card pack page.
            // Without a GameMainSystem the animation plays.
            if (system == nullptr || system->PreCardPage != PreCardDetailPage::OpenCardPackage) row->ShowDeckOnline();
        }
    }
    SetOptionLabel(OptionKey(cards->deckCardNum()));
    // Dragging is tied to the number of rows shown and not to the number of cards, since several
    // copies share one row.
    CardInDeck::isCanDragVertical = DisplayerNum > CardSystem::DeckCanDragNum;
    for (const auto& bar : ManaList) {
        if (UIManaCountForm* b = bar.TryGet()) b->Reset();
    }
    // The counts are added up below, so they must start from zero at each refresh.
    ManaArray.fill(0);
    std::int32_t power = 0;
    for (const auto& entry : summary) {
        if (!entry) continue;
        // Power is the rarity's value times the copies, summed over the entries: two copies at a
        // value of 30 add 60. This loop covers the whole summary, including entries the row pool
        // had no place for.
        power += cards->GetRarityAttackValue(static_cast<std::int32_t>(entry->GetCardRarity())) * entry->CardNum;
        ManaArray[static_cast<std::size_t>(ManaBar(entry->GetCardCost()))] += entry->CardNum;
    }
    if (summary.empty()) {
        // Emptied before the text is read back below, so the number of an emptied deck starts from
        // 0.
        deckdetaildetail::SetText(CombatPowerText, "");
        deckdetaildetail::SetText(CardNowNum, "0");
    }
    // Taken before mAttackValue is overwritten at the end; the comparison needs the power of the
    // previous refresh.
    const std::int32_t old = mAttackValue;
    if (UITextChangeValue* roll = combatValue.TryGet()) {
        const engine::Text* shown = CombatPowerText.TryGet();
        // The start comes from the number on screen and not from mAttackValue, so the roll
        // continues from what the player sees.
        const std::int32_t start = shown != nullptr ? deckdetaildetail::ShownNumber(shown->GetText()) : 0;
        // Shown as a change only while the deck is adjusted, and never for a loss the optimise itself made.
        if (power == old || !IsAdjustingDeck || (isOptionBuild && old >= power)) {
            // Sets the number without the signed display. If an optimise turns 300 into 280, the
            // total changes quietly; from 300 to 330 it takes the other branch and shows +30.
            // Removing a card by hand, 300 to 280 while adjusting, shows -20.
            roll->SetChangeValue(start, power, "");
        } else {
            ShowPowerChange(old, power, start);
        }
    } else if (power != old && IsAdjustingDeck && !(isOptionBuild && old >= power)) {
        // Without a rolling number the signed display can still appear, under the same conditions;
        // the start value of 0 is then not used by anything.
        ShowPowerChange(old, power, 0);
    }
    // Valid for one refresh only. If it stayed set, a later loss made by hand would be hidden as
    // well.
    isOptionBuild = false;
    mAttackValue = power;
    deckdetaildetail::SetText(CardTotalNum, "30");
    const std::int32_t count = cards->deckCardNum();
    // A deck below DeckMaxNum shows its count in the warning colour. This also replaces the "0"
    // written above for an empty summary.
    deckdetaildetail::SetText(CardNowNum, count < CardSystem::DeckMaxNum ? UITool::AddColor("B42626", std::to_string(count))
                                                                         : std::to_string(count));
    // Needs the complete RaceIndex from the row loop, just as CalcMana needs the filled ManaArray.
    RefreshRaceIcon();
    CalcMana();
}

void DeckDetail::ShowPowerChange(std::int32_t old, std::int32_t power, std::int32_t start) {
    // The display is made on first need and reused while it exists, as it only deactivates itself
    // after playing. Without AttackContent none is made, but the number below still rolls.
    if (!deckAttackValue.TryGet()) {
        engine::Transform* parent = AttackContent.TryGet();
        engine::SceneObject* made = parent != nullptr ? UITool::CreateObject(templateAttackValue, parent) : nullptr;
        deckAttackValue = made != nullptr ? made->GetComponent<DeckAttackValue>() : nullptr;
    }
    if (DeckAttackValue* display = deckAttackValue.TryGet()) {
        // Widened: two powers far apart never overflow the shown difference.
        const auto change = static_cast<std::int64_t>(power) - old;
        display->Init(old, static_cast<std::int32_t>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX)));
    }
    // A second change within the running second would otherwise leave two tweens writing different
    // values to the same number.
    if (AttackTween && AttackTween->IsActive()) AttackTween->Kill();
    // Held by shared_ptr because the tween's callbacks run long after this method has returned,
    // when a local variable would be gone. The number widget is captured as a Ref and resolved at
    // each update for the same reason.
    auto counter = std::make_shared<std::int32_t>(old);
    const engine::Ref<UITextChangeValue> roll = combatValue;
    AttackTween = engine::Tweens::To<std::int32_t>([counter] { return *counter; }, [counter](std::int32_t v) { *counter = v; },
                                                   power, 1.0f);
    AttackTween->SetTarget(Owner());
    AttackTween->OnUpdate([roll, counter, start] {
        // Each step passes the same start with a moving target: from 300 to 330, the counter
        // climbs from 300 and reaches 330 after one second.
        if (UITextChangeValue* value = roll.TryGet()) value->SetChangeValue(start, *counter, "");
    });
}

// Switches materials and stars between the plain and the special look. RaceIndex must already be
// sorted, because the materials have to land on the same icons as the pictures; RefreshRaceIcon
// sorts first and calls this last.
void DeckDetail::RefreshTwinkleLook(bool twinkle) {
    CardSystem* cards = CardSystem::Current();
    const DeckRecord* deck = cards != nullptr && cards->deckInfo ? cards->deckInfo.get() : nullptr;
    const auto& races = CardSystem::RaceIndex;
    auto material = [](const std::string& name) {
        return AssetLoader::Load<engine::Material>(kTwinkleMat + name, ResourceLoadFlag::Reference);
    };
    auto set = [](const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Material> m) {
        if (engine::Image* i = image.TryGet()) i->material = std::move(m);
    };
    auto raceMaterial = [&material](std::int32_t race) { return material("BattleRace" + std::to_string(race) + "_L"); };
    // The plain look clears the materials explicitly, since icons keep the last one assigned after
    // the deck changes.
    if (!twinkle) {
        set(TwinkleBack, nullptr);
        set(Race1Icon, nullptr);
        set(Race2Icon, nullptr);
    } else {
        set(TwinkleBack, material(deck != nullptr && deck->recommedId != 0 ? "BattleRace_1" : "BattleRace"));
        // Follows the slots of RefreshRaceIcon: two races fill both icons in order, while a single
        // race uses the second icon.
        if (races.size() >= 2) {
            set(Race1Icon, raceMaterial(races[0]));
            set(Race2Icon, raceMaterial(races[1]));
        } else if (races.size() == 1) {
            set(Race1Icon, nullptr);
            set(Race2Icon, raceMaterial(races[0]));
        } else {
            set(Race1Icon, nullptr);
            set(Race2Icon, nullptr);
        }
    }
    // The stars are hidden by a scale of 0 and stay active objects.
    const float star = twinkle ? kStarScale : 0.0f;
    for (const auto* ref : {&RaceStar1, &RaceStar2}) {
        if (engine::Transform* t = ref->TryGet()) t->SetLocalScale(engine::Vector3(star, star, star));
    }
}

void DeckDetail::OpenCombatValueExplain() {
    if (engine::SceneObject* explain = Explain.TryGet(); explain != nullptr && !explain->ActiveSelf()) {
        explain->SetActive(true);
    }
    CardSystem* cards = CardSystem::Current();
    // Uses the same lookup as the deck's total, so the explained values for rarities 0 to 4 agree
    // with the sum. Without a CardSystem they read 0.
    auto power = [cards](std::int32_t rarity) { return cards != nullptr ? cards->GetRarityAttackValue(rarity) : 0; };
    deckdetaildetail::SetText(ExplainText, LanguageTool::GetTextByKey("brul_战斗力详解", power(0), power(1), power(2),
                                                                       power(3), power(4)));
    if (UIManagement* management = ExplaionUIment.TryGet()) {
        management->SetOpenAction(Callback<>(engine::Ref<DeckDetail>(this), &DeckDetail::CloseExplain));
    }
}

void DeckDetail::CloseExplain() {
    if (engine::SceneObject* explain = Explain.TryGet()) explain->SetActive(false);
}

void DeckDetail::RefreshRaceIcon() {
    CardSystem* cards = CardSystem::Current();
    auto& races = CardSystem::RaceIndex;
    // Ascending order fixes which race gets which icon, whatever order the cards were sorted in.
    // RaceRemoveFromDeck and DeckOptions read this same list later.
    std::sort(races.begin(), races.end());
    const DeckRecord* deck = cards != nullptr && cards->deckInfo ? cards->deckInfo.get() : nullptr;
    // The count of the first listed race is the deck's Race1Num when that is its Race1, else its Race2Num.
    std::int32_t first = 0;
    std::int32_t other = 0;
    if (deck != nullptr && !races.empty()) {
        // The record's order may differ from the sorted one. With Race1 = 3 holding 12 cards and
        // Race2 = 1 holding 18, the list is {1, 3}; its front is not Race1, so `first` is 18 and
        // `other` is 12.
        first = deck->Race1 == races.front() ? deck->Race1Num : deck->Race2Num;
        other = deck->Race1 == races.front() ? deck->Race2Num : deck->Race1Num;
    }
    auto picture = [](const engine::Ref<engine::Image>& icon, std::int32_t race) {
        if (engine::Image* image = icon.TryGet()) {
            // Activated again here because an earlier deck with fewer races may have hidden the
            // icon.
            image->Owner()->SetActive(true);
            image->sprite = CustomResources::GetSpriteByName("UI/Common/btn_race_img" + std::to_string(race) + "_L");
        }
    };
    auto hide = [](const engine::Ref<engine::Image>& icon) {
        if (engine::Image* image = icon.TryGet()) image->Owner()->SetActive(false);
    };
    if (races.size() >= 2) {
        picture(Race1Icon, races[0]);
        picture(Race2Icon, races[1]);
        deckdetaildetail::SetText(Race1NumText, std::to_string(first));
        deckdetaildetail::SetText(Race2NumText, std::to_string(other));
    } else if (races.size() == 1) {
        // A single race is drawn in the second slot, with the count from Race1Num.
        hide(Race1Icon);
        picture(Race2Icon, races[0]);
        deckdetaildetail::SetText(Race2NumText, std::to_string(deck != nullptr ? deck->Race1Num : 0));
    } else {
        hide(Race1Icon);
        hide(Race2Icon);
    }
    std::int64_t total = 0;
    std::int64_t twinkles = 0;
    if (cards != nullptr) {
        for (const auto& entry : cards->cardInfoInDeck) {
            if (!entry) continue;
            total += entry->CardNum;
            twinkles += entry->TwinkleCount;
        }
    }
    // The special look needs a full deck in which every copy is a twinkle one; a single plain copy
    // keeps the plain look. The size test also rules out an empty deck, where both sums are 0.
    RefreshTwinkleLook(total >= CardSystem::DeckMaxNum && twinkles == total);
}

// Fills and opens the race part of the dialog; the removing itself is done by RemoveDeckRace1 and
// RemoveDeckRace2. It runs from its own button and each time ShowDialog opens, so the pictures and
// counts follow the current deck.
void DeckDetail::RaceRemoveFromDeck() {
    CardSystem* cards = CardSystem::Current();
    const auto& races = CardSystem::RaceIndex;
    const DeckRecord* deck = cards != nullptr && cards->deckInfo ? cards->deckInfo.get() : nullptr;
    // A null race hides the picture, so one helper serves both used and unused slots.
    auto picture = [](const engine::Ref<engine::Image>& icon, const std::int32_t* race) {
        engine::Image* image = icon.TryGet();
        if (image == nullptr) return;
        image->Owner()->SetActive(race != nullptr);
        if (race != nullptr) image->sprite = CustomResources::GetSpriteByName("UI/Common/btn_race_img" + std::to_string(*race) + "_L");
    };
    picture(DeckRace1, races.empty() ? nullptr : &races[0]);
    // Unlike the panel's icons, a single race takes the first slot here.
    picture(DeckRace2, races.size() < 2 ? nullptr : &races[1]);
    if (races.empty() || deck == nullptr) {
        deckdetaildetail::SetText(DeckRace1Text, "");
        deckdetaildetail::SetText(DeckRace2Text, "");
    } else {
        // Matches the counts to the sorted races in the same way as RefreshRaceIcon.
        const bool firstIsRace1 = deck->Race1 == races.front();
        deckdetaildetail::SetText(DeckRace1Text, std::to_string(firstIsRace1 ? deck->Race1Num : deck->Race2Num));
        deckdetaildetail::SetText(DeckRace2Text, std::to_string(firstIsRace1 ? deck->Race2Num : deck->Race1Num));
    }
    if (engine::SceneObject* part = RaceRemoveObj.TryGet()) part->SetActive(true);
}

void DeckDetail::RemoveDeckRace1() {
    if (engine::Image* image = DeckRace1.TryGet()) image->Owner()->SetActive(false);
    // Passes the slot's position, 0 here and 1 in RemoveDeckRace2, and not the race's own number.
    if (CardSystem* cards = CardSystem::Current()) cards->RemoveDeckRace(0);
}

void DeckDetail::RemoveDeckRace2() {
    if (engine::Image* image = DeckRace2.TryGet()) image->Owner()->SetActive(false);
    if (CardSystem* cards = CardSystem::Current()) cards->RemoveDeckRace(1);
}

void DeckDetail::CalcMana() {
    const std::int32_t max = *std::max_element(ManaArray.begin(), ManaArray.end());
    // One scale for all bars keeps them comparable. While the fullest bar is below 15 they are
    // drawn at 2; as soon as one reaches 15, all drop to 1.
    const std::int32_t scale = max < 15 ? 2 : 1;
    for (std::size_t i = 0; i < ManaList.size() && i < ManaArray.size(); ++i) {
        if (UIManaCountForm* bar = ManaList[i].TryGet()) bar->Refresh(static_cast<float>(ManaArray[i]), scale);
    }
}

// The build button's action, chosen by the deck's state: load the recommendation, complete a
// partial deck, optimise a full one, build an empty one that has races, or open the create form.
// The first four go on to the common refresh at the end; the create form and the shortage question
// return early.
void DeckDetail::DeckOptions() {
    CardControl* manager = CardControl::Instance.Get();
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr) return;
    // Must happen before any branch replaces the deck's cards.
    if (manager != nullptr) manager->RecordOldDeck();
    if (engine::SceneObject* tip = DeckTipObj.TryGet()) tip->SetActive(false);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    const std::int32_t count = cards->deckCardNum();
    // A recommendation that names no row is handled as an own deck.
    auto row = cards->deckInfo && cards->deckInfo->recommedId != 0 ? CardSystem::RecommendRow(cards->deckInfo->recommedId)
                                                                   : nullptr;
    // A recommendation takes precedence over the card count and replaces the whole card list.
    if (row) {
        cards->deckInfo->Deck = CardControlTool::BuildRecommendDeck(row->ContentList(), row->RaceList(), true);
        if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::AutoOptimize), 0);
    } else if (count >= 1 && count < CardSystem::DeckMaxNum) {
        // Set by Click once the player has confirmed the shortage, so the question is not asked
        // again on that pass.
        if (!isShowTip) {
            std::int32_t owned = 0;
            for (std::int32_t race : CardSystem::RaceIndex) {
                // Neutral and other values outside the seven races own no count of their own.
                if (race >= 0 && static_cast<std::size_t>(race) < Player::RaceCardCounts.size()) {
                    owned += Player::RaceCardCounts[static_cast<std::size_t>(race)];
                }
            }
            // Compares the cards owned in the deck's races with a full deck. Owning 8 of one race
            // and 9 of the other gives 17; if that is below DeckMaxNum, the player is asked first.
            if (owned < CardSystem::DeckMaxNum) {
                if (auto box = Hook<MessageBoxHook>::Require("the deck editor")) {
                    box->ShowMessage("brul_提示", "brul_自动组卡卡牌不足提示", true, 1,
                                     Callback<>(engine::Ref<DeckDetail>(this), &DeckDetail::Click), {}, "", "");
                }
                // Nothing has been changed yet. If the player confirms, Click starts DeckOptions
                // again from the top.
                return;
            }
        }
        cards->BuildDeck();
        if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::TapAutoBuildDeck), 0);
    } else if (count >= CardSystem::DeckMaxNum) {
        cards->BuildDeck();
        // Both flags must be set before RefreshDeckShow: the first lets a gain in power be shown,
        // the second keeps a loss from being shown.
        IsAdjustingDeck = true;
        isOptionBuild = true;
        if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::AutoOptimize), 0);
    } else if (!CardSystem::RaceIndex.empty()) {
        cards->BuildDeck();
    } else {
        // With neither cards nor races there is nothing to build from, so a new deck is started
        // and no refresh follows.
        if (manager != nullptr) manager->CreateDeckForm();
        return;
    }
    // The confirmation holds for one build; the next shortage asks again.
    isShowTip = false;
    // Comes before RefreshDeckShow, which draws from CardSystem's summary.
    cards->RefreshCardInfo();
    if (row && manager != nullptr) manager->RecordNewDeck();
    RefreshDeckShow(-1);
    // Outside the deck page the data and texts are already up to date; only the animations and the
    // card list refresh are left out.
    if (!CardSystem::isInDeckFace) {
        FLogger::Log("没有在组卡界面");
        return;
    }
    PlayMove();
    // Index 1 lies within the first seven rows, so the scroll target is 0, the top of the list.
    LerpMoveDeck(1);
    ResetTran();
    if (manager != nullptr) manager->RefreshCardAll(false);
}

// The shortage box's callback: notes the consent, then repeats the build that was held back.
void DeckDetail::Click() {
    isShowTip = true;
    DeckOptions();
}

void DeckDetail::PlayMove() {
    ResetTran();
    for (std::size_t i = 0; i < mCacheCardList.size(); ++i) {
        // Each row gets its position in the pool for its animation.
        if (CardInDeck* row = mCacheCardList[i].TryGet()) row->ShowDeck(static_cast<std::int32_t>(i));
    }
    if (UIManagement* management = DeckUIment.TryGet()) {
        // Captured as a Ref and resolved when the action runs, because the CardControl may be gone
        // by then.
        engine::Ref<CardControl> manager(CardControl::Instance.Get());
        management->SetOpenAction(Callback<>([manager] {
            if (CardControl* m = manager.TryGet()) m->DeckConfirmOnClick();
        }));
    }
}

void DeckDetail::ResetTran() {
    if (engine::UiRect* content = CardInGroupTrans.TryGet()) {
        // Jumps to the top at once and leaves the horizontal position alone.
        content->SetAnchoredPosition(engine::Vector2(content->AnchoredPosition().x, 0));
    }
}

void DeckDetail::LerpMoveDeck(std::int32_t i) {
    engine::UiRect* content = CardInGroupTrans.TryGet();
    if (content == nullptr) return;
    // Rows 0 to 6 need no scrolling. From row 7 on, the list moves one row height per further row:
    // 7 gives 1, 9 gives 3.
    const float target = i >= 7 ? static_cast<float>(i - 6) * kRowHeight : 0.0f;
    // Time is distance divided by speed, so near and far targets scroll equally fast.
    const float duration = std::fabs(target - content->AnchoredPosition().y) / kScrollSpeed;
    ScrollTween = engine::Tweens::AnchorPosY(content, target, duration);
}

void DeckDetail::ShowDialog() {
    if (engine::Button* mask = MaskBtn.TryGet()) mask->Owner()->SetActive(true);
    if (engine::SceneObject* dialog = DialogObj.TryGet()) dialog->SetActive(true);
    RaceRemoveFromDeck();
    // Registers HideDialog as a second way to close, next to a click on the mask.
    UITool::RegisterCurrentForm(Callback<>(engine::Ref<DeckDetail>(this), &DeckDetail::HideDialog));
}

void DeckDetail::HideDialog() {
    engine::SceneObject* dialog = DialogObj.TryGet();
    // Mask click and registered callback can both arrive; the later one finds the dialog inactive
    // and does nothing.
    if (dialog == nullptr || !dialog->ActiveSelf()) return;
    if (engine::Button* mask = MaskBtn.TryGet()) mask->Owner()->SetActive(false);
    dialog->SetActive(false);
}

void DeckDetail::RemoveDeck() {
    CardControl* manager = CardControl::Instance.Get();
    CardSystem* cards = CardSystem::Current();
    if (manager != nullptr && cards != nullptr) manager->RemoveDeckOnClick(cards->deckIndex);
}

void DeckDetail::CopyDeck() {
    // Checked before isCopy is set, so a refused copy leaves no flag behind for a later confirm.
    if (static_cast<std::int32_t>(CardSystem::PlayerDeckList().size()) >= CardSystem::DeckLimit()) {
        deckdetaildetail::Box("brul_新建套牌失败", true);
        return;
    }
    CardControl* manager = CardControl::Instance.Get();
    CardSystem* cards = CardSystem::Current();
    if (manager == nullptr || cards == nullptr) return;
    // Has to be set before DeckConfirmOnClick for the confirm to see it.
    cards->isCopy = true;
    manager->DeckConfirmOnClick();
}

void DeckDetail::SetNameField(const std::string& text) {
    // Written without notifying, so that a correction made during CheckChangeName does not raise
    // another change event for the field.
    if (engine::TextInput* field = ChangeNameInput.TryGet()) field->SetTextWithoutNotify(text);
}

void DeckDetail::ShowChangeNameObj() {
    if (engine::SceneObject* editor = ChangeNameObj.TryGet()) editor->SetActive(true);
    CardSystem* cards = CardSystem::Current();
    if (cards != nullptr && cards->deckInfo) SetNameField(cards->deckInfo->Name);
}

// Runs three checks in turn: system characters, supplementary characters, forbidden words. The
// first that fails shows its message, empties the name field and returns false, so callers need no
// message of their own.
bool DeckDetail::CheckContent(const std::string& s) {
    using namespace deckdetaildetail;
    std::string found;
    if (GankTools::ContainsSystemChars(s, found)) {
        // A lone space would be invisible in the message, so the word for it is shown instead.
        const std::string shown = found == " " ? LanguageTool::GetTextByKey("brul_空格") : found;
        Box(LanguageTool::GetTextByKey("brul_角色名不能包含系统字符", shown), true);
        Mark("角色名不能包含系统字符");
        SetNameField("");
        return false;
    }
    if (decknames::HasSupplementary(s)) {
        Box("brul_UI_Text_名字中不要输入表情符号", true);
        SetNameField("");
        return false;
    }
    std::string matched;
    // Only the list of matches is used; a name with a match is refused and not saved in a masked
    // form.
    AppHook<SocialHooks>::Current().ReplaceKeyWordsEx(s, matched);
    if (!matched.empty()) {
        Box(LanguageTool::GetTextByKey("brul_您输入的字符中含有敏感词汇请重新输入", matched), false);
        Mark("敏感词汇");
        SetNameField("");
        return false;
    }
    return true;
}

void DeckDetail::CheckChangeName(std::string str) {
    if (str.empty()) return;
    try {
        std::string text = str;
        // The limit counts UTF-8 bytes without the outer spaces, so a Chinese character usually
        // uses three bytes of it. The cut itself counts UTF-16 units.
        if (decknames::Trim(str).size() > kNameBytes) {
            FLogger::Log("开始截取字符串");
            text = decknames::Cut(str);
            SetNameField(text);
        }
        // The result can be ignored, as a failed check has already told the player and emptied the
        // field.
        CheckContent(text);
    } catch (const std::exception& e) {
        FLogger::Log(std::string("卡组重名 ") + e.what());
    }
}

// The final check on confirming. A name that is too long is refused here, whereas CheckChangeName
// shortens it in the field.
void DeckDetail::ChangeName() {
    engine::TextInput* field = ChangeNameInput.TryGet();
    const std::string typed = field != nullptr ? field->GetText() : std::string();
    const std::string name = decknames::Trim(typed);
    // Also reached when the input field is missing, since the typed text is then empty.
    if (name.empty()) {
        deckdetaildetail::Box("brul_卡组名称不能为空", true);
        return;
    }
    if (name.size() > kNameBytes) {
        deckdetaildetail::Box("brul_卡组名称过长", true);
        return;
    }
    if (!CheckContent(name)) return;
    CardControl* manager = CardControl::Instance.Get();
    // Checked before the label changes, so the panel does not show a name that nobody was asked to
    // save.
    if (manager == nullptr) return;
    deckdetaildetail::SetText(DeckNameText, typed);
    manager->SaveDeckName(typed);
}

void DeckDetail::CancelChangeName() {
    SetNameField("");
    if (engine::SceneObject* editor = ChangeNameObj.TryGet()) editor->SetActive(false);
}

// Searches the pool for the row that holds the card. The result is null when none does, so callers
// must test it.
CardInDeck* DeckDetail::GetCardInDeck(std::int32_t id) {
    for (const auto& ref : mCacheCardList) {
        CardInDeck* row = ref.TryGet();
        if (row != nullptr && row->cardInfo && row->cardInfo->GetCardID() == id) return row;
    }
    return nullptr;
}

void DeckDetail::SetButtonStart(bool isSure) {
    for (const auto& ref : {optimizationBut, serverBut}) {
        engine::Image* image = ref.TryGet();
        if (image == nullptr) continue;
        // Disabled buttons get the grey material and stop taking clicks; enabling puts back the
        // default material.
        image->material = isSure ? nullptr : UITool::DisColor();
        image->raycastTarget = isSure;
    }
}

void RegisterDeckDetailType() {
    // Init binds no click for CheckChangeName, DeckOptions, RemoveDeckRace1 or RemoveDeckRace2, so
    // this list is where they are made known by name.
    SCREEN_TYPE(DeckDetail)
        SCREEN_METHODS(DeckDetail, CheckChangeName, DeckOptions, RemoveDeckRace1, RemoveDeckRace2, ChangeName,
            CancelChangeName);
}
