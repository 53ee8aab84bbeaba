#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BattlefieldUnit;
class UICardCommonForm;
struct UnitData;
struct dCard;

// One ability line of the battle card info box: its icon, text and background.
class BattleCardInfoAbi : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleCardInfoAbi";

    SCREEN_FIELDS(BattleCardInfoAbi,
        (engine::Ref<engine::Image>, bg)
        (engine::Ref<engine::Image>, icon)
        (engine::Ref<engine::Text>, info)
        (std::shared_ptr<engine::Sprite>, FirstStrikeSprite)
        (std::shared_ptr<engine::Sprite>, TrampleSprite)
        (std::shared_ptr<engine::Sprite>, ArmorSprite)
        (std::shared_ptr<engine::Sprite>, WardSprite)
        (std::shared_ptr<engine::Sprite>, ReviveSprite)
        (std::shared_ptr<engine::Sprite>, SilenceSprite)
        (std::shared_ptr<engine::Sprite>, ComboSprite)
        (std::shared_ptr<engine::Sprite>, AssistSprite)
        (std::shared_ptr<engine::Sprite>, GarrisonSprite)
        (std::shared_ptr<engine::Sprite>, InheritSprite)
        (std::shared_ptr<engine::Sprite>, VeilSprite))

    void Show(std::shared_ptr<engine::Sprite> iconSprite, const std::string& text,
              std::shared_ptr<engine::Sprite> background);
    void hide();
};

// The battle screen's box of the card being inspected: the card face and, for a unit on the board, up to
// five lines naming its active abilities. The box registers itself as Instance; the battle screen reaches
// it through the card hooks.
class CardInfoBox : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInfoBox";
    static constexpr const char* kTemplate = "UI/Battle/CardInfoBox";
    static constexpr std::size_t kMaxLines = 5;

    static inline engine::InstanceSlot<CardInfoBox> Instance;
    // Whether the hooks already said that the battle screen carries no box.
    static inline bool missingWarned = false;
    static void ResetStatics() {
        Instance.Reset();
        missingWarned = false;
    }

    SCREEN_FIELDS(CardInfoBox,
        (engine::Ref<engine::SceneObject>, CardTran)
        (engine::Ref<UICardCommonForm>, Card)
        (std::vector<engine::Ref<BattleCardInfoAbi>>, Abis)
        (std::shared_ptr<engine::Sprite>, redAbi)
        (std::shared_ptr<engine::Sprite>, greanAbi))

    void Open(const std::shared_ptr<const dCard>& card, engine::Vector3 side, const BattlefieldUnit* unit);
    void Close();

    // One ability line as the box shows it: which attribute, its icon on a line, its text and whether the
    // background is the red one.
    struct AbilityLine {
        std::int32_t UnitData::*attribute;
        std::shared_ptr<engine::Sprite> BattleCardInfoAbi::*icon;
        const char* key;
        // The value the text is formatted with: none, the attribute, or the attribute + 1.
        enum class Arg { None, Value, ValuePlusOne } arg;
        bool red;
    };
    // The abilities in the order the box walks them.
    static const std::vector<AbilityLine>& AbilityLines();
    // The text of one line for the given attribute value.
    static std::string LineText(const AbilityLine& line, std::int32_t value);

    void OnCreated() override;
    void OnStarted() override;

private:
    // The start of the box, once: run by the first Open when that comes before the box's first frame (the
    // battle screen's box is made on its first inspection), so the start never hides an opened box.
    void Prepare();
    engine::Routine WaitOneFrame();

    bool prepared_ = false;
};

// Makes the battle screen's box from its template under `anchor` (the battle screen's "CardInfobox",
// which the battle view below this layer holds as a plain anchor). None without an anchor, a template or
// a box on it.
CardInfoBox* MakeCardInfoBox(engine::Transform* anchor);

void RegisterCardInfoBoxTypes();
