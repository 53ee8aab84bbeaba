/*
 * Shows a captured picture in a panel that grows it into view and accepts no other picture until
 * it is closed. Waking prepares a paused tween, connects the buttons and registers the panel with
 * the platform features system, so a finished share can close it just as the background button
 * does. Capture sets isShareing and plays the tween; Close hides the object and clears the flag,
 * so the same panel can be used again.
 */
#include "sdk/ShareToQQ.h"

#include "app/lobby/LobbyView.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "sdk/SdkSystem.h"

namespace sharetoqq_detail {

// The panel as the platform features system holds it; a destroyed panel is skipped.
class Registration final : public ShareToQQPanel {
public:
    // Holds a Ref and not a plain pointer, because the features system shares ownership of this
    // object and may keep it after the panel is gone.
    explicit Registration(ShareToQQ* panel) : panel_(panel) {}
    void Close() override {
        if (ShareToQQ* p = panel_.TryGet()) p->Close();
    }

private:
    engine::Ref<ShareToQQ> panel_;
};

// Anchors at the parent's corners and no offsets: the rect fills its parent.
void FillParent(engine::UiRect* rect) {
    // The transform may have no UI rect, in which case there is nothing to stretch.
    if (rect == nullptr) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void Bind(const engine::Ref<engine::Button>& button, ShareToQQ* panel, void (ShareToQQ::*action)()) {
    engine::Button* b = button.TryGet();
    // A button that is not set in the template is skipped, and the others still work.
    if (b == nullptr) return;
    const engine::Ref<ShareToQQ> self(panel);
    b->onClick.AddListener(Callback<>(self, action)).Release();
}

}  // namespace sharetoqq_detail

void ShareToQQ::OnCreated() {
    using namespace sharetoqq_detail;
    engine::Transform* own = Owner()->GetTransform();
    // Drawn above its siblings.
    own->SetAsLastSibling();
    rectTran = engine::Ref<engine::UiRect>(own->AsUiRect());
    // A button on the panel's own object takes the place of the template's BgBtn. This must come
    // before the Bind calls, or Close would be attached to the wrong button.
    if (engine::Button* bg = Owner()->GetComponent<engine::Button>()) BgBtn = engine::Ref<engine::Button>(bg);
    if (engine::Image* picture = PicImage.TryGet()) {
        PicTween = engine::Tweens::Scale(picture->Owner()->GetTransform(), kPictureScale, kGrowSeconds);
        // Without auto-kill the finished tween stays usable for as long as the panel lives; the
        // pause below keeps the picture at its starting scale until Capture.
        PicTween->SetAutoKill(false).SetTarget(PicImage);
        PicTween->Pause();
    }
    Bind(BgBtn, this, &ShareToQQ::Close);
    Bind(ShareQQBtn, this, &ShareToQQ::ShowShareQQ);
    Bind(ShareZoneBtn, this, &ShareToQQ::ShowShareZone);
    ShareBeanList.clear();
    // A table that is not loaded leaves the list empty. The list is filled once, so rows added
    // later do not appear in it.
    if (const auto& table = SrcFactory::t_qqshareContainer) ShareBeanList = table->GetList();
    if (SdkSystem* sdk = SdkSystem::Current()) sdk->shareToQQ = std::make_shared<Registration>(this);
}

void ShareToQQ::OnEnabled() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(false);
}

void ShareToQQ::OnDestroyed() {
    // Auto-kill is off, so the tween has to be ended here with its panel. It is null when the
    // template has no picture.
    if (PicTween) PicTween->Kill();
}

void ShareToQQ::Capture(const std::shared_ptr<engine::Texture>& tex, engine::Rect rect, const std::string& imageUrl) {
    using namespace sharetoqq_detail;
    // A second picture is dropped, not queued, and leaves ImageUrl and the sprite as they were.
    if (isShareing) return;
    isShareing = true;
    ImageUrl = imageUrl;
    if (engine::Image* picture = PicImage.TryGet()) {
        // Sprite::Create logs and gives none for a missing texture or a rect outside it.
        picture->SetSprite(engine::Sprite::Create(tex, rect, {0.5f, 0.5f}));
        // The native size is set first and the stretch follows, so the picture ends up with its
        // parent's size. In the other order the sprite's pixel size would win.
        picture->SetNativeSize();
        FillParent(picture->Owner()->GetTransform()->AsUiRect());
    }
    FillParent(rectTran.TryGet());
    if (PicTween) PicTween->PlayForward();
}

void ShareToQQ::ShowShareQQ() { FLogger::Log("ShowShareQQ"); }

void ShareToQQ::ShowShareZone() { FLogger::Log("ShowShareZone"); }

void ShareToQQ::Close() {
    Owner()->SetActive(false);
    // Without this, the reopened panel would ignore its next Capture.
    isShareing = false;
}

void RegisterShareToQQType() { SCREEN_TYPE(ShareToQQ); }
