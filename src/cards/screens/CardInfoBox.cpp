/*
 * Fills the battle info box with a card's face and, for a unit, with lines for its active
 * abilities. MakeCardInfoBox creates the box from its template, and OnCreated publishes it as
 * Instance. Open may come before the box's first frame, so both Open and OnStarted go through
 * Prepare, which does its work once. Open then redraws the face and walks the ability table,
 * handing each match to the next free BattleCardInfoAbi. Close hides the content but keeps the box
 * for the next Open.
 */
#include "cards/screens/CardInfoBox.h"

#include <utility>

#include "battle/BattlefieldUnit.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/UnitData.h"
#include "config/dCard.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

// Activates the line first, since Open hides all lines before filling them. Each widget may be
// absent and is then skipped.
void BattleCardInfoAbi::Show(std::shared_ptr<engine::Sprite> iconSprite, const std::string& text,
                             std::shared_ptr<engine::Sprite> background) {
    Owner()->SetActive(true);
    if (engine::Image* image = icon.TryGet()) image->SetSprite(std::move(iconSprite));
    if (engine::Text* label = info.TryGet()) label->SetText(text);
    if (engine::Image* image = bg.TryGet()) image->SetSprite(std::move(background));
}

void BattleCardInfoAbi::hide() { Owner()->SetActive(false); }

// The order is also a priority: Open stops after five lines, so a unit with the first six
// abilities never shows the sixth. Attributes and icons are pointers to members, so a new ability
// needs a field in both classes and a row here.
const std::vector<CardInfoBox::AbilityLine>& CardInfoBox::AbilityLines() {
    using Arg = AbilityLine::Arg;
    using L = BattleCardInfoAbi;
    static const std::vector<AbilityLine> lines = {
        {&UnitData::FirstStrike, &L::FirstStrikeSprite, "brul_异能简述_先攻", Arg::None, false},
        {&UnitData::Assist, &L::AssistSprite, "brul_异能简述_协战", Arg::Value, false},
        {&UnitData::Lifelink, &L::ReviveSprite, "brul_异能简述_回命", Arg::None, false},
        {&UnitData::Garrison, &L::GarrisonSprite, "brul_异能简述_守军", Arg::None, true},
        {&UnitData::AttackArmor, &L::ArmorSprite, "brul_异能简述_护甲", Arg::Value, false},
        {&UnitData::Silence, &L::SilenceSprite, "brul_异能简述_沉默", Arg::None, true},
        {&UnitData::Trample, &L::TrampleSprite, "brul_异能简述_践踏", Arg::None, false},
        {&UnitData::Ward, &L::WardSprite, "brul_异能简述_辟邪", Arg::None, false},
        {&UnitData::ExtraAttackCount, &L::ComboSprite, "brul_异能简述_连击", Arg::ValuePlusOne, false},
        {&UnitData::Inheritance, &L::InheritSprite, "brul_异能简述_传承", Arg::Value, false},
        {&UnitData::Veil, &L::VeilSprite, "brul_异能简述_帷幕", Arg::Value, false},
    };
    return lines;
}

// The value goes into the placeholder of the translated text: "assist {0}" with 2 gives "assist
// 2". ValuePlusOne turns an ExtraAttackCount of 1 into "2".
std::string CardInfoBox::LineText(const AbilityLine& line, std::int32_t value) {
    switch (line.arg) {
        case AbilityLine::Arg::Value:
            return LanguageTool::GetTextByKey(line.key, std::to_string(value));
        case AbilityLine::Arg::ValuePlusOne:
            // Widened so an extreme count cannot overflow.
            return LanguageTool::GetTextByKey(line.key, std::to_string(static_cast<std::int64_t>(value) + 1));
        case AbilityLine::Arg::None:
            break;
    }
    return LanguageTool::GetTextByKey(line.key);
}

void CardInfoBox::OnCreated() { Instance.Set(this); }

void CardInfoBox::OnStarted() { Prepare(); }

void CardInfoBox::Prepare() {
    if (prepared_) return;
    // Set before the work, so a start that returns early below counts as done and is not tried
    // again.
    prepared_ = true;
    if (engine::SceneObject* root = CardTran.TryGet()) root->SetActive(false);
    // A card face already linked by the template is kept; without CardTran there is nothing to
    // hang a new one on.
    if (Card.TryGet() != nullptr || CardTran.TryGet() == nullptr) return;
    engine::SceneObject* made =
        UITool::CreateObject(CustomResources::GetTemplateByName(UICardCommonForm::kTemplate), CardTran->GetTransform());
    if (made == nullptr) return;
    made->GetTransform()->SetLocalScale(engine::Vector3(1.1f, 1.1f, 1.1f));
    made->GetTransform()->SetLocalPosition(engine::Vector3(-16, 108, 0));
    Card = made->GetComponent<UICardCommonForm>();
    if (!Card) FLogger::LogWarning("CardInfoBox: the card view template carries no card face");
}

engine::Routine CardInfoBox::WaitOneFrame() { co_await engine::NextFrame{}; }

void CardInfoBox::Open(const std::shared_ptr<const dCard>& card, engine::Vector3 side, const BattlefieldUnit* unit) {
    // Must run before CardTran is activated: the first Prepare hides CardTran, and in the other
    // order it would hide the box just opened.
    Prepare();
    StopAllRoutines();
    if (side.x != 0 || side.y != 0 || side.z != 0) StartRoutine(WaitOneFrame());
    if (engine::SceneObject* root = CardTran.TryGet()) root->SetActive(true);
    // Without a card the face is refreshed with id 0.
    if (UICardCommonForm* face = Card.TryGet()) face->Refresh(card ? card->ID : 0, 0);
    // Lines left from the previous card are hidden first, because the loop below touches just the
    // lines it fills and a card without a unit returns before it.
    for (const auto& line : Abis) {
        if (BattleCardInfoAbi* abi = line.TryGet()) abi->hide();
    }
    if (unit == nullptr) return;
    std::size_t n = 0;
    for (const AbilityLine& line : AbilityLines()) {
        // The template may hold fewer lines than five; never past what it holds.
        if (n >= kMaxLines || n >= Abis.size()) break;
        const std::int32_t value = unit->Data.*line.attribute;
        // An inactive ability takes no line, so the shown ones stay together at the top.
        if (value < 1) continue;
        // With FirstStrike 1 and Assist 2, Abis[0] shows the first and Abis[1] the second. The
        // icon is read from the line's own component, the background from the box.
        if (BattleCardInfoAbi* abi = Abis[n].TryGet()) {
            abi->Show(abi->*line.icon, LineText(line, value), line.red ? redAbi : greanAbi);
        }
        // Counts even when the reference is empty, so that ability is dropped rather than moved to
        // the next line.
        ++n;
    }
}

void CardInfoBox::Close() {
    if (engine::SceneObject* root = CardTran.TryGet()) root->SetActive(false);
}

CardInfoBox* MakeCardInfoBox(engine::Transform* anchor) {
    if (anchor == nullptr) return nullptr;
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(CardInfoBox::kTemplate), anchor);
    if (made == nullptr) return nullptr;
    CardInfoBox* box = made->GetComponent<CardInfoBox>();
    if (box == nullptr) {
        FLogger::LogWarning(std::string("the template ") + CardInfoBox::kTemplate + " carries no CardInfoBox");
        // The object would otherwise stay under the anchor with nothing to control it.
        engine::SceneObject::Destroy(made);
    }
    return box;
}

void RegisterCardInfoBoxTypes() {
    SCREEN_TYPE(BattleCardInfoAbi) SCREEN_METHODS(BattleCardInfoAbi, hide);
    SCREEN_TYPE(CardInfoBox) SCREEN_METHODS(CardInfoBox, Close);
}
