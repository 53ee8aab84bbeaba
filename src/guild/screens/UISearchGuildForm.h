#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildInfo;
class GuildSearchResultInfo;
class InfinityGridLayoutGroup;
class UIManagement;

// The guild search: the guilds that invited the player first, then the hits of the last search, over ten
// recycled rows; a filter by join method and a name; the chosen guild's details and the creation form are
// hosted inside it.
class UISearchGuildForm : public guildforms::GuildForm<UISearchGuildForm> {
public:
    static constexpr std::string_view kFormName = "UISearchGuildForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UISearchGuildForm";
    static constexpr const char* kRowTemplate = "UI/SearchGuildItem";
    static constexpr const char* kCreateTemplate = "UI/Guild/UICreateGuildForm";
    // The rows made once; the grid recycles them over any number of results.
    static constexpr int kRows = 10;

    using ResultList = std::shared_ptr<std::vector<std::shared_ptr<GuildSearchResultInfo>>>;

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    void ReqDefaultMsg();
    void ReqSearchGuildMsg();
    void OnClickAnyBtn();
    void OnClickApplyBtn();
    void OnClickCloseBtn();
    void OnClickCreateGuildButton();
    void RefreshSearchResult(ResultList list);
    void UpdateAllChildrenCallback(int index, engine::Transform* row);
    void OpenCreateGuildInfoForm(const std::shared_ptr<GuildInfo>& info);

    // ---- state (named as the game names it) ----
    std::int32_t joinMethod = 0;
    ResultList resultList = std::make_shared<std::vector<std::shared_ptr<GuildSearchResultInfo>>>();
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    SCREEN_PARTS(
        (InfinityGridLayoutGroup, Grid, "BG/left/Mask/Viewport/Content")
        (engine::TextInput, GuildNameInput, "BG/right/searchBG/inputTitle/inputBG/guildName")
        (engine::Button, JoinAnyBtn, "BG/right/searchBG/joinTitle/joinAny")
        (engine::SceneObject, JoinAnyMark, "BG/right/searchBG/joinTitle/joinAny/joinanyImage/joinanySelectImage")
        (engine::Button, JoinApplyBtn, "BG/right/searchBG/joinTitle/joinApply")
        (engine::SceneObject, JoinApplyMark,
         "BG/right/searchBG/joinTitle/joinApply/joinApplyImage/joinApplySelectImage")
        (engine::Button, SearchBtn, "BG/right/searchGuildBtn")
        (engine::Button, CreateBtn, "BG/right/createGuildBtn")
        (engine::SceneObject, GuildInfoFace, "BG/GuildInfoFace")
        (engine::SceneObject, GuildCreateFace, "BG/GuildCreateFace")
        (engine::Button, CloseBtn, "BG/closeBtn"))

private:
    void MakeRows();
    guildforms::FormEvents handlers_;
};
