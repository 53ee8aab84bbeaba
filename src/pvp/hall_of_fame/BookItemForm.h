#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BookInfo;

// One row of a history-book page, with two faces: a past month's winner of one competition (crown, title,
// head, flag, name, guild and the winning value with its tip), or a notice of a coming event on the current
// month's page. A row keeps its last entry's values until it is filled again. Main thread.
class BookItemForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BookItemForm";

    void OnStarted() override;

    // `index` is the row's position from 1 and, for the current month, the t_book row of its notice.
    void RefreshBookItem(const std::shared_ptr<BookInfo>& entry, std::int32_t index, bool isNow);
    void OnHeadClick();
    // Press and release on the value icon: the tip with the stored values, then hidden again.
    void OnPointDown();
    void OnPointUp();

    std::int64_t playerID = 0;
    std::int32_t itemType = 0;
    std::int32_t tiantiPoint = 0;
    std::int32_t zhousaiPoint = 0;
    float mohePoint = 0;
    std::int32_t jinyinPoint = 0;
    std::int32_t diyuPoint = 0;
    std::int32_t emengPoint = 0;
    std::int32_t normalPoint = 0;

    // ---- set in the template ----
    SCREEN_FIELDS(BookItemForm,
        (engine::Ref<engine::SceneObject>, historyItemObj)
        (engine::Ref<engine::SceneObject>, messageItemObj)
        (engine::Ref<engine::Image>, kingIcon)
        (engine::Ref<engine::Image>, playerHead)
        (engine::Ref<engine::Image>, playerFlage)
        (engine::Ref<engine::Image>, pointImage)
        (engine::Ref<engine::Image>, sartImage)
        (engine::Ref<engine::Text>, kingText)
        (engine::Ref<engine::Text>, playerName)
        (engine::Ref<engine::Text>, guildName)
        (engine::Ref<engine::Text>, pointNum)
        (engine::Ref<engine::Text>, normalNum)
        (engine::Ref<engine::Text>, nightmareNum)
        (engine::Ref<engine::Text>, hellNum)
        (engine::Ref<engine::Button>, playerHeadBtn)
        (engine::Ref<engine::SceneObject>, pointIcon)
        (engine::Ref<engine::SceneObject>, startIcon)
        (engine::Ref<engine::SceneObject>, triggerTips)
        (engine::Ref<engine::PointerRelay>, pointTrigger)
        (engine::Ref<engine::Text>, tipsText)
        (engine::Ref<engine::Text>, messageItem)
        (engine::Ref<engine::Text>, messageNum))

private:
    void Notice(std::int32_t index);
    void Winner(const BookInfo& entry);
    void StarSea(std::int32_t param);
};

void RegisterBookItemFormType();
