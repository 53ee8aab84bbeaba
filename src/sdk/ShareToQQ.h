#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_qqshareBean;

// The QQ share panel: shows a captured picture growing into view, with QQ and Qzone buttons and a
// background that closes it. It registers itself with the platform features system when it first wakes,
// so a finished share closes it. Main thread only.
class ShareToQQ : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ShareToQQ";
    static constexpr const char* kTemplate = "UI/QQ/ShareToQQ";
    // The picture grows to this scale over kGrowSeconds.
    static constexpr float kPictureScale = 0.75f;
    static constexpr float kGrowSeconds = 1.0f;

    // Set in the template.
    SCREEN_FIELDS(ShareToQQ,
        (engine::Ref<engine::Button>, ShareQQBtn)
        (engine::Ref<engine::Button>, ShareZoneBtn)
        (engine::Ref<engine::Button>, BgBtn)
        (engine::Ref<engine::Image>, PicImage))

    std::shared_ptr<engine::Tween> PicTween;
    std::string ImageUrl;
    engine::Ref<engine::UiRect> rectTran;
    bool isShareing = false;
    // The rows of t_qqshare, kept for the share texts.
    std::vector<std::shared_ptr<T_qqshareBean>> ShareBeanList;

    // Shows the part `rect` of `tex` and plays the picture in; ignored while a share is shown.
    void Capture(const std::shared_ptr<engine::Texture>& tex, engine::Rect rect, const std::string& imageUrl);
    void ShowShareQQ();
    void ShowShareZone();
    void Close();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};

// Registers the panel's type and its template fields.
void RegisterShareToQQType();
