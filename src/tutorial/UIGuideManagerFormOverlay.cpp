// The overlay of the guide form (pointer registry, finger, focus frame and zone, mask, NPC dialog, guide
// image panel, hint pictures and objects, attack hint), the optional campaign-map hint and the resume
// after a reload.

#include <algorithm>
#include <functional>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/physics/RectUtility.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "tutorial/GuideNumbers.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/UIGuideManagerForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"

namespace guideoverlay_detail {

// A null node is a no-op, so a part absent from the template turns its switch into nothing instead
// of a crash. The overloads below keep the same rule.
void Show(engine::SceneObject* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}
// Switches the object that owns the component, not the component itself, so hiding a button or a
// rectangle hides its whole object.
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.TryGet()) c->Owner()->SetActive(shown);
}
void Show(const engine::Ref<engine::SceneObject>& node, bool shown) { Show(node.TryGet(), shown); }

// Reads the object's own active flag and counts a missing component as hidden. ShowImage picks its
// picture slot with this.
template <class T>
bool Shown(const engine::Ref<T>& component) {
    T* c = component.TryGet();
    return c != nullptr && c->Owner()->ActiveSelf();
}

// Resolves a dialog id in two hops: the table row gives a key, and "brul_" plus that key is looked
// up in the language texts. A missing table or row is logged and gives an empty string, so callers
// still open their panel, just without words. stepId serves only the log line.
std::string DialogText(std::int32_t dialogId, std::int32_t stepId) {
    auto table = SrcFactory::t_npcdialogContainer;
    auto row = table ? table->GetBean(dialogId) : nullptr;
    if (!row) {
        FLogger::LogError("引导对话不存在 " + std::to_string(dialogId) + " " + std::to_string(stepId));
        return {};
    }
    return LanguageTool::GetTextByKey("brul_" + row->Dialog_key());
}

// The hint objects placed at the strike drop zone: index and offset from the drop zone's point.
struct HintPlace {
    // Position in TemplateList, which equals the number in the template child's name.
    std::size_t index;
    // Which of the points registered for DropCardToVorn to use, counted from 0.
    std::size_t point;
    engine::Vector3 offset;
};
// With the first drop point at local (100, 50), hint 1 lands at (134, 402). Hint 2 takes the
// second point, so two points must be registered for it. Hints without an entry here stay where
// the template put them.
constexpr HintPlace kHintPlaces[] = {{1, 0, {34, 352, 0}}, {2, 1, {-150, -225, 0}}};

// The screens each scene code opens on a reload, in order.
enum class Screen { PveWorld, WarMapIfScene, WarMap, CloseDesc, DeckManager, Pvp, Shop };
// The list is run front to back by OpenScreens, so a screen that builds on another must come after
// it; each campaign entry therefore begins with PveWorld.
struct SceneCode {
    std::int32_t code;
    std::vector<Screen> screens;
};
const std::vector<SceneCode>& SceneCodes() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid while OpenScreens iterates over an entry.
    static const std::vector<SceneCode> codes = {
        {1, {Screen::PveWorld, Screen::WarMapIfScene}},
        {2, {Screen::PveWorld}},
        {3, {Screen::PveWorld, Screen::WarMap, Screen::CloseDesc}},
        {4, {Screen::PveWorld, Screen::WarMap, Screen::DeckManager}},
        {5, {Screen::Pvp}},
        {6, {Screen::PveWorld, Screen::WarMap, Screen::CloseDesc, Screen::Shop}},
    };
    return codes;
}

// Gives 0 when no step is current, which lets the log lines be built without a null test.
std::int32_t StepId(const GuideInfo* step) { return step ? step->ID : 0; }

// The finger's gestures are named animations of its skeleton; the form records the last one asked for even
// when the finger is missing.
void PlayFinger(UIGuideManagerForm& form, const char* animation, bool loop) {
    form.fingerAnimation = animation;
    if (engine::SkeletonUi* anim = form.FingerAnim.TryGet(); anim && anim->state()) {
        anim->state()->SetAnimation(0, animation, loop);
    }
}

}  // namespace guideoverlay_detail

namespace god = guideoverlay_detail;

// ---------------------------------------------------------------- set-up

void UIGuideManagerForm::BindControls() {
    // Every part reference used below is filled by FindParts, so it has to run before the hiding
    // and the listeners.
    engine::SceneObject* root = Owner();
    FindParts(root);
    AnimPicList = {uiparts::ChildOf<engine::Image>(root, "GuideCanvas/AnimObj/AnimPic0"),
                   uiparts::ChildOf<engine::Image>(root, "GuideCanvas/AnimObj/AnimPic1")};
    TemplateList.clear();
    // Counting stops at the first missing number: with Template0, Template1 and Template3 in the
    // template, only the first two are collected. The children must be numbered without gaps.
    for (int i = 0; engine::SceneObject* hint = uiparts::ChildObject(root, "GuideCanvas/TemplateObj/Template" + std::to_string(i)); ++i) {
        TemplateList.emplace_back(hint);
    }
    ats.clear();
    // The same gapless numbering applies to the bars. A bar whose transform is not a UiRect is
    // skipped, which moves the later ones down by one place in ats and so changes the pairing in
    // PlayAttackGuide.
    for (int i = 0; engine::SceneObject* bar = uiparts::ChildObject(root, "GuideCanvas/AttackGuide/Bar" + std::to_string(i)); ++i) {
        if (engine::UiRect* rect = bar->GetTransform()->AsUiRect()) ats.emplace_back(rect);
    }

    // Everything starts hidden; the steps show what they need.
    for (engine::SceneObject* node : {MaskObj.TryGet(), NPCDialogObj.TryGet(), NPCIconObj.TryGet(),
                                      ShowGuideIconObj.TryGet(), AnimObj.TryGet(), TemplateObj.TryGet()}) {
        god::Show(node, false);
    }
    god::Show(ZoneTran, false);
    god::Show(FocusPic, false);
    god::Show(FingerTran, false);
    god::Show(NextDialog, false);
    for (auto& pic : AnimPicList) god::Show(pic, false);
    for (auto& hint : TemplateList) god::Show(hint, false);
    god::Show(BurnObj, false);
    // These two buttons are hidden by scale rather than by the active flag, so they go through
    // their own switch.
    ShowOfferButtons(false);

    // The NPC figure under the dialog and under the guide image panel.
    if (auto figure = CustomResources::GetTemplateByName(kNpcTemplate)) {
        if (NpcTran) UITool::CreateObject(figure, NpcTran->GetTransform());
        if (GuideNpcTran) UITool::CreateObject(figure, GuideNpcTran->GetTransform());
    }
    GuideIcons.clear();
    // The files count from 1 and the list from 0: icon 0 in a guide row shows ditu1 and icon 2
    // shows ditu3.
    for (int i = 1; i <= 3; ++i) GuideIcons.push_back(CustomResources::GetSpriteByName("UI/Guide/ditu" + std::to_string(i)));

    if (engine::Button* button = GuideIconBtn.TryGet()) {
        // DoGuide needs arguments, so this button gets a closure where the others bind a method
        // directly. The ConditionType argument also selects the enum overload of DoGuide rather
        // than the integer one.
        Own(button->onClick.AddListener(Callback<>::FromClosure(engine::Ref<UIGuideManagerForm>(this), [this] {
            DoGuide(ConditionType::ClickConfirmButton, 0);
        })));
    }
    if (engine::Button* button = NpcConfirmBtn.TryGet()) {
        Own(button->onClick.AddListener(Callback<>(this, &UIGuideManagerForm::NpcConfirmOnClick)));
    }
    if (engine::Button* button = NpcCancelBtn.TryGet()) {
        Own(button->onClick.AddListener(Callback<>(this, &UIGuideManagerForm::NpcCancelOnClick)));
    }
    if (engine::Button* button = NextDialog.TryGet()) {
        Own(button->onClick.AddListener(Callback<>(this, &UIGuideManagerForm::LoadNext)));
    }
}

// Each tip rises 10 units in one second and sinks back in the next, for example y 120 to 130 to
// 120. The cycle ends where it began, so the restart shows no jump. The resting height is read
// once here; moving a tip vertically later would be overridden by its loop.
void UIGuideManagerForm::SetUpTips() {
    auto bob = [](engine::UiRect* tip) {
        auto seq = engine::Tweens::Sequence();
        const float y = tip->LocalPosition().y;
        seq->Append(engine::Tweens::LocalMoveY(tip, y + 10, 1.0f));
        seq->Append(engine::Tweens::LocalMoveY(tip, y, 1.0f));
        seq->SetLoops(-1, engine::LoopType::Restart);
        seq->SetTarget(tip);
        return seq;
    };
    if (engine::UiRect* tip = NpcTip.TryGet()) NpcTipTween = bob(tip);
    if (engine::UiRect* tip = GuideImageTip.TryGet()) {
        ImageIipTween = bob(tip);
        // The guide image panel is still hidden at this point; ShowGuideImage resumes the tip when
        // it opens the panel.
        ImageIipTween->Pause();
    }
}

// ---------------------------------------------------------------- small switches

bool UIGuideManagerForm::IsMaskOn() const { return MaskObj && MaskObj->ActiveSelf(); }
// A missing button counts as not blocked. The flag is turned off and on again by OpenMask and
// ShowTemplatesRoutine.
bool UIGuideManagerForm::IsMaskButtonBlocked() const { return MaskBtn && !MaskBtn->interactable; }
void UIGuideManagerForm::SetMask(bool on) { god::Show(MaskObj, on); }
void UIGuideManagerForm::HideFinger() { god::Show(FingerTran, false); }
void UIGuideManagerForm::HideZone() { god::Show(ZoneTran, false); }
void UIGuideManagerForm::HideNpcDialog() { god::Show(NPCDialogObj, false); }
void UIGuideManagerForm::StopSpeech() { AppHook<AssetsHooks>::Current().Stop(AudioTypeCode::Speech); }

// Scale 0 makes the buttons vanish while their active flags stay untouched, so code that shows or
// hides the dialog around them does not change whether they are offered.
void UIGuideManagerForm::ShowOfferButtons(bool shown) {
    const float scale = shown ? 1.0f : 0.0f;
    for (auto* button : {NpcConfirmBtn.TryGet(), NpcCancelBtn.TryGet()}) {
        if (button) button->Owner()->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

// ---------------------------------------------------------------- pointer registry and geometry

void UIGuideManagerForm::AddPosPoint(PointType type, std::vector<engine::Vector3> values) {
    // Keyed by the integer value of the enum, as in isHavePoint and LookUp. An empty list counts
    // as present for isHavePoint, but LookUp still answers false for it.
    PointDict.SetItem(GuideValue(type), values);
}

bool UIGuideManagerForm::LookUp(PointType type) {
    // Read into a local first, because vecList must keep its former points when the look-up fails;
    // ShowImage relies on those. isParsePos is updated either way.
    std::vector<engine::Vector3> points;
    isParsePos = PointDict.TryGetValue(GuideValue(type), points) && !points.empty();
    if (isParsePos) vecList = std::move(points);
    return isParsePos;
}

// The z value is dropped, since overlay parts are placed in the plane of the canvas. Without a
// canvas rectangle the screen point comes back unchanged, and a canvas without a world camera
// passes a null camera to the conversion.
engine::Vector3 UIGuideManagerForm::ToLocal(engine::Vector3 screen) const {
    const engine::UiRect* rect = CanvasRect.TryGet();
    if (rect == nullptr) return screen;
    const engine::Canvas* canvas = GuideCanvas.TryGet();
    const engine::Camera* camera = canvas ? canvas->worldCamera.TryGet() : nullptr;
    engine::Vector2 local;
    engine::RectUtility::ScreenPointToLocalPointInRect(*rect, engine::Vector2(screen.x, screen.y), camera, local);
    return engine::Vector3(local.x, local.y, 0);
}

bool UIGuideManagerForm::PlaceFocus(const GuideInfo& step) {
    engine::UiRect* frame = FocusPic.TryGet();
    // A step without focus counts as success, and hiding the frame here clears the one left by an
    // earlier step.
    if (!step.isFocus) {
        if (frame) frame->Owner()->SetActive(false);
        return true;
    }
    // The anchor is tested before the frame, so the answer depends on the registry alone and not
    // on whether the template has a focus picture.
    if (!LookUp(static_cast<PointType>(step.focusAnchor))) return false;
    if (frame == nullptr) return true;
    frame->Owner()->SetActive(true);
    const engine::Vector3 at = ToLocal(vecList[0]);
    const auto& fp = step.focusPosition;
    // The four numbers are x offset, y offset, width and height. With the anchor at local (100,
    // 50), the values 10, -20, 300, 120 put the frame at (110, 30) with a size of 300 by 120.
    frame->SetLocalPosition(engine::Vector3(at.x + static_cast<float>(fp[0]), at.y + static_cast<float>(fp[1]), 0));
    frame->SetSizeDelta(engine::Vector2(static_cast<float>(fp[2]), static_cast<float>(fp[3])));
    return true;
}

// ---------------------------------------------------------------- finger

void UIGuideManagerForm::ShowFinger(const std::vector<std::string>& row, std::int32_t b) {
    namespace n = guidenumbers;
    // Leaves before anything is touched, so an empty row keeps the finger that is already playing.
    if (row.empty()) return;
    const GuideInfo* now = Now();
    const std::int32_t stepId = god::StepId(now);
    // A drag sequence loops without end and moves the finger itself, so the former one must stop
    // before the finger is placed again.
    if (_NowSeq) _NowSeq->Kill();
    FingerSeq = engine::Tweens::Sequence();
    engine::UiRect* finger = FingerTran.TryGet();
    if (finger) finger->Owner()->SetActive(true);
    // Mode 0 is a click, 1 a drag between two points and 2 the horizontal click. The next column
    // names the pointer target.
    const std::int32_t mode = n::Int(row, 0, 0);
    const std::int32_t target = n::Int(row, 1, 0);
    FLogger::Log("引导手指 " + std::to_string(target));

    // This target bypasses the registry: its position is asked from the campaign map at each call.
    // A zero vector is logged as having no stage left, yet the finger is still placed from it.
    if (target == GuideValue(PointType::WarmapGuide)) {
        const engine::Vector3 point = HookSlot<TutorialServices>::Current().GetGuideBattleItemPos();
        if (point.x == 0 && point.y == 0 && point.z == 0) FLogger::LogError("关卡已经用完" + std::to_string(stepId));
        vecList = {point};
        isParsePos = true;
    } else if (!LookUp(static_cast<PointType>(target))) {
        FLogger::LogError(std::to_string(target) + "坐标配置有误========================================================" +
                          std::to_string(stepId));
        return;
    }
    // Tested before pos2 and pos3 are written, so a drag is not built from one fresh point and a
    // leftover end point.
    if (mode == 1 && vecList.size() < 2) {
        FLogger::LogError("引导拖动需要两个坐标 " + std::to_string(target) + " " + std::to_string(stepId));
        HideFinger();
        return;
    }
    pos2 = ToLocal(vecList[0]);
    // With a single point pos3 keeps its earlier value; only the drag branch reads it, and that
    // has already required two points.
    if (vecList.size() >= 2) pos3 = ToLocal(vecList[1]);

    if (mode == 0 || mode == 2) {
        // Columns 2 and 3 shift the finger from its target: a local point (200, 100) with "15" and
        // "-30" gives (215, 70).
        const engine::Vector3 at(pos2.x + n::Float(row, 2, 0), pos2.y + n::Float(row, 3, 0), 0);
        if (finger) finger->SetLocalPosition(at);
        if (mode == 0) {
            PlayFingerClick();
        } else {
            PlayFingerHorClick();
        }
    } else if (mode == 1) {
        // A drag row has two offset pairs: columns 2 and 3 shift the start, columns 4 and 5 the
        // end.
        const engine::Vector3 start(pos2.x + n::Float(row, 2, 0), pos2.y + n::Float(row, 3, 0), 0);
        const engine::Vector3 end(pos3.x + n::Float(row, 4, 0), pos3.y + n::Float(row, 5, 0), 0);
        if (finger) {
            finger->SetLocalPosition(start);
            // The sequence can outlive this call by many loops, so its callbacks hold a Ref and
            // test it each time instead of capturing the form's raw pointer.
            engine::Ref<UIGuideManagerForm> self(this);
            auto call = [self](void (UIGuideManagerForm::*method)()) {
                return [self, method] {
                    if (UIGuideManagerForm* form = self.TryGet()) (form->*method)();
                };
            };
            // Puts the finger back at the start on each pass before the press animation begins.
            // One pass lasts 0.2 + 1.0 + 0.3 + 0.7 = 2.2 seconds.
            FingerSeq->AppendCallback([finger = engine::Ref<engine::UiRect>(finger), start] {
                if (engine::UiRect* f = finger.TryGet()) f->SetLocalPosition(start);
            });
            FingerSeq->AppendCallback(call(&UIGuideManagerForm::PlayFingerDropBegin));
            FingerSeq->AppendInterval(0.2f);
            FingerSeq->AppendCallback(call(&UIGuideManagerForm::PlayFingerDroping));
            FingerSeq->Append(engine::Tweens::LocalMove(finger, end, 1.0f));
            FingerSeq->AppendInterval(0.3f);
            FingerSeq->AppendCallback(call(&UIGuideManagerForm::PlayFingerDropEnd));
            FingerSeq->AppendInterval(0.7f);
            FingerSeq->SetLoops(-1, engine::LoopType::Restart);
            FingerSeq->SetTarget(finger);
        }
        if (mType == GuideUIType::Battle && row.size() >= 6) PlayAnim(n::Int(row, 5, 0));
    }
    // Remembered so that the next call can kill it.
    _NowSeq = FingerSeq;
    if (finger) finger->Owner()->SetActive(true);
    FingerSeq->Play();

    // In a screen-kind step the focus zone sits over the pointed control.
    if (now && now->guideType == GuideUIType::UI && b == 1) {
        // The zone is sized from the step's own first row, not from the row passed in, so the two
        // can differ when a caller shows another row.
        const std::vector<std::string>& first = now->Row(0);
        if (first.empty()) return;
        const bool drag = n::Int(first, 0, 0) == 1;
        // A click row holds width, height and vertical shift in columns 4 to 6. In a drag row
        // columns 4 and 5 are the end offset, so the same three values sit in columns 6 to 8.
        const std::size_t at = drag ? 6 : 4;
        const float width = static_cast<float>(n::Int(first, at, 0));
        const float height = static_cast<float>(n::Int(first, at + 1, 0));
        const float dy = static_cast<float>(n::Int(first, at + 2, 0));
        if (engine::UiRect* zone = ZoneTran.TryGet()) {
            zone->Owner()->SetActive(true);
            zone->SetSizeDelta(engine::Vector2(width, height));
            if (finger) {
                // Needs the finger already placed above. For a drag this is its start point, so
                // the zone covers the control to be picked up. The shift is added to the world
                // position, unlike the finger's offsets, which are local.
                const engine::Vector3 world = finger->Position();
                zone->SetPosition(engine::Vector3(world.x, world.y + dy, world.z));
            }
        }
    }
}

void UIGuideManagerForm::PlayFingerClick() { god::PlayFinger(*this, "1", true); }
void UIGuideManagerForm::PlayFingerHorClick() { god::PlayFinger(*this, "5", true); }
// In a drag the press and the release play once, while the animation between them loops for as
// long as the move lasts.
void UIGuideManagerForm::PlayFingerDropBegin() { god::PlayFinger(*this, "4", false); }
void UIGuideManagerForm::PlayFingerDroping() { god::PlayFinger(*this, "2", true); }
void UIGuideManagerForm::PlayFingerDropEnd() { god::PlayFinger(*this, "3", false); }

// ---------------------------------------------------------------- dialogs and pictures

engine::Routine UIGuideManagerForm::OpenMask(float delay) {
    // The button is looked up again after the wait, since the object may have gone in the
    // meantime.
    if (engine::Button* mask = MaskBtn.TryGet()) mask->interactable = false;
    co_await engine::Seconds{delay};
    // Each block lifts the button when its own wait ends.
    if (engine::Button* mask = MaskBtn.TryGet()) mask->interactable = true;
}

void UIGuideManagerForm::ShowNpcDialog(std::int32_t dialogId, float offset) {
    // For the first 0.2 seconds the mask button takes no click, so a tap meant for the previous
    // step does not land on the new dialog's mask.
    StartRoutine("OpenMask", engine::ReflectValue(0.2f));
    const std::string text = god::DialogText(dialogId, god::StepId(Now()));
    god::Show(NpcTran, true);
    god::Show(NPCDialogObj, true);
    if (engine::Text* label = NpcText.TryGet()) label->SetText(text);
    if (engine::SceneObject* dialog = NPCDialogObj.TryGet()) {
        // Only the height is variable; x and z are reset to 0 on every call.
        dialog->GetTransform()->SetLocalPosition(engine::Vector3(0, offset, 0));
    }
}

// ShowNpcDialog leaves the next button's flag alone, so it has to be switched on here.
void UIGuideManagerForm::ShowNextDialog(std::int32_t dialogId) {
    god::Show(NextDialog, true);
    ShowNpcDialog(dialogId, 0);
}

void UIGuideManagerForm::ShowGuideImage(const std::vector<std::string>& row, bool withButton) {
    const std::int32_t icon = guidenumbers::Int(row, 0, 0);
    const std::int32_t dialogId = guidenumbers::Int(row, 1, 0);
    // Checked before anything is shown: a bad picture number is logged and leaves both panel and
    // mask as they were. With three pictures loaded the valid numbers are 0 to 2.
    if (icon < 0 || static_cast<std::size_t>(icon) >= GuideIcons.size()) {
        FLogger::LogError("引导图片序号错误 " + std::to_string(icon) + " " + std::to_string(god::StepId(Now())));
        return;
    }
    god::Show(ShowGuideIconObj, true);
    god::Show(GuideImageObj, true);
    if (engine::Image* image = GuideIcon.TryGet()) image->SetSprite(GuideIcons[static_cast<std::size_t>(icon)]);
    if (engine::Text* label = GuideImageText.TryGet()) label->SetText(god::DialogText(dialogId, god::StepId(Now())));
    if (ImageIipTween) ImageIipTween->Play();
    // The confirm button and the mask are alternatives: with the button the mask is switched off,
    // without it the mask is switched on to take the click.
    god::Show(GuideIconBtn, withButton);
    SetMask(!withButton);
}

void UIGuideManagerForm::ShowImage(const std::vector<std::string>& row) {
    namespace n = guidenumbers;
    if (row.empty() || AnimPicList.size() < 2) return;
    god::Show(AnimObj, true);
    // Two pictures can be up at once. The first goes to slot 0 and the next to slot 1; while slot
    // 0 stays shown, a third replaces the one in slot 1.
    engine::Image* pic = god::Shown(AnimPicList[0]) ? AnimPicList[1].TryGet() : AnimPicList[0].TryGet();
    if (pic == nullptr) return;
    pic->Owner()->SetActive(true);
    pic->SetSprite(CustomResources::GetSpriteByName("UI/Guide/" + row[0]));
    pic->SetNativeSize();
    // The target's registration is not tested: an unregistered one uses the points last looked up.
    LookUp(static_cast<PointType>(n::Int(row, 1, 0)));
    // Can be true only while no target has been found yet, because a failed look-up keeps the
    // former points.
    if (vecList.empty()) {
        FLogger::LogError("引导图片没有坐标 " + row[0] + " " + std::to_string(god::StepId(Now())));
        return;
    }
    const engine::Vector3 at = ToLocal(vecList[0]);
    engine::UiRect* rect = pic->Owner()->GetTransform()->AsUiRect();
    if (rect) {
        // Columns 2 and 3 are the offset from the target, columns 4 and 5 the size. That size
        // replaces the native one set above, which therefore lasts only when the transform is not
        // a UiRect.
        rect->SetLocalPosition(engine::Vector3(at.x + n::Float(row, 2, 0), at.y + n::Float(row, 3, 0), 0));
        rect->SetSizeDelta(engine::Vector2(n::Float(row, 4, 0), n::Float(row, 5, 0)));
    }
    engine::Transform* t = pic->Owner()->GetTransform();
    // Each loop shrinks the picture from 1.5 to 1.0 in one second and then starts over from the
    // large size.
    t->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    // A single tween is tracked for both slots, so showing a second picture stops the pulse of the
    // first.
    if (animTween) animTween->Kill();
    animTween = engine::Tweens::Scale(t, 1.0f, 1.0f);
    animTween->SetLoops(-1, engine::LoopType::Restart);
}

void UIGuideManagerForm::ShowTemplates(std::int32_t index, std::int32_t delay) {
    god::Show(TemplateObj, true);
    // Hint 2 comes with the moving attack bars, which need TemplateObj's routine for nothing but
    // the hint itself.
    if (index == 2) PlayAttackGuide();
    StartRoutine(ShowTemplatesRoutine(index, delay));
}

engine::Routine UIGuideManagerForm::ShowTemplatesRoutine(std::int32_t index, std::int32_t delay) {
    // The mask is blocked even for a bad index: the wait below still runs, so the step keeps its
    // timing and the button is released in both cases.
    if (engine::Button* mask = MaskBtn.TryGet()) mask->interactable = false;
    if (index < 0 || static_cast<std::size_t>(index) >= TemplateList.size()) {
        FLogger::LogError("引导提示物体序号错误 " + std::to_string(index) + " " + std::to_string(god::StepId(Now())));
    } else {
        god::Show(TemplateList[static_cast<std::size_t>(index)], true);
        for (const auto& place : god::kHintPlaces) {
            if (place.index != static_cast<std::size_t>(index)) continue;
            std::vector<engine::Vector3> points;
            // Reads the registry directly rather than through LookUp, so vecList keeps the last
            // pointer target.
            PointDict.TryGetValue(GuideValue(PointType::DropCardToVorn), points);
            engine::SceneObject* hint = TemplateList[place.index].TryGet();
            if (place.point >= points.size()) {
                FLogger::LogError("引导提示物体没有坐标 " + std::to_string(index) + " " + std::to_string(god::StepId(Now())));
            } else if (hint) {
                const engine::Vector3 at = ToLocal(points[place.point]);
                hint->GetTransform()->SetLocalPosition(at + place.offset);
            }
        }
    }
    // The delay is in whole seconds. The hint object stays shown afterwards; only the mask button
    // changes.
    co_await engine::Seconds{static_cast<float>(delay)};
    if (engine::Button* mask = MaskBtn.TryGet()) mask->interactable = true;
}

// The bars work in pairs, each pair starting 0.5 seconds later and stretching 20 units less. Bars
// 0 and 1 start at 0 s and reach 400, bars 2 and 3 start at 0.5 s and reach 380, bars 4 and 5
// start at 1.0 s and reach 360. Widths are kept.
void UIGuideManagerForm::PlayAttackGuide() {
    if (attackGuideSeq) attackGuideSeq->Kill();
    attackGuideSeq = engine::Tweens::Sequence();
    for (std::size_t i = 0; i < ats.size(); ++i) {
        engine::UiRect* bar = ats[i].TryGet();
        // A vanished bar is passed over without renumbering, so the others keep their start time
        // and height.
        if (bar == nullptr) continue;
        const auto pair = static_cast<float>(i / 2);
        attackGuideSeq->Insert(0.5f * pair,
                               engine::Tweens::SizeDelta(bar, engine::Vector2(bar->SizeDelta().x, 400 - 20 * pair), 0.7f));
    }
    attackGuideSeq->SetLoops(-1, engine::LoopType::Restart);
}

void UIGuideManagerForm::PlayAnim(std::int32_t animNum) {
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleGuide, animNum);
}

// Clears the mask, dialog, speech, finger and hint pictures only. The focus frame, the zone, the
// guide image panel and the hint objects keep their state.
void UIGuideManagerForm::FinishGuide() {
    SetMask(false);
    HideNpcDialog();
    StopSpeech();
    HideFinger();
    god::Show(AnimObj, false);
}

// ---------------------------------------------------------------- campaign-map hint

void UIGuideManagerForm::OpenWarMapGuide() {
    const GuideInfo* now = Now();
    if (now == nullptr) return;
    TutorialServices& pve = HookSlot<TutorialServices>::Current();
    const bool noHintStep = std::find(std::begin(GuideSteps::kNoHintSteps), std::end(GuideSteps::kNoHintSteps), now->ID) !=
                            std::end(GuideSteps::kNoHintSteps);
    // The optional hint needs the first map, its first page, an open campaign map and a current
    // step outside the excluded list.
    const bool wanted = Player::curMapID == 1 && pve.CurPageIndex() == 0 && !noHintStep && pve.IsWarMapShown();
    if (wanted) {
        const std::int32_t saved = Player::PlayerData ? Player::PlayerData->GuideId : 0;
        // This exit differs from the else branch: it starts nothing, but it also leaves a hint
        // that is already waiting untouched.
        if (saved < GuideSteps::kHintFromSavedId || pve.GetPVEPassCount(1, true) > GuideSteps::kHintMaxWins) return;
        // Must be set before the routine starts, because WarMapGuide tests it again after its
        // wait.
        isWarMapGuide = true;
        StartRoutine("WarMapGuide");
    } else {
        FLogger::Log("不引导");
        StopWarMapGuide();
    }
}

void UIGuideManagerForm::StopWarMapGuide() {
    isWarMapGuide = false;
    StopRoutine("WarMapGuide");
}

void UIGuideManagerForm::OpenBattleItemGuide() { StopWarMapGuide(); }

engine::Routine UIGuideManagerForm::WarMapGuide() {
    TutorialServices& pve = HookSlot<TutorialServices>::Current();
    // An open NPC dialog belongs to a regular step, so the optional hint gives way to it.
    if (!pve.IsWarMapShown() || (NPCDialogObj && NPCDialogObj->ActiveSelf())) {
        FLogger::Log("不在战役界面，不进行触发 ");
        co_return;
    }
    co_await engine::Seconds{3.0f};
    // The player may have changed page or map during the three seconds, so the conditions are
    // tested again and the service is fetched anew.
    if (isWarMapGuide && Player::curMapID == 1 && HookSlot<TutorialServices>::Current().CurPageIndex() == 0) {
        FLogger::Log("开始了非强制引导" + std::to_string(ID));
        // Passing 0 for b leaves the focus zone alone, so the width and height in warmapArr are
        // not used here.
        ShowFinger(warmapArr, 0);
        co_await engine::Seconds{3.0f};
        FinishGuide();
    } else {
        FLogger::Log("不引导");
        isWarMapGuide = false;
        HideFinger();
    }
}

// ---------------------------------------------------------------- resume after a reload

void UIGuideManagerForm::GoGuideFace() {
    IsLoadFinsh = false;
    if (Player::IsInBattle) return;
    const GuideInfo* now = Now();
    // Steps of groups up to 2 are not resumed through a screen, nor is anything done without a
    // current step.
    if (now == nullptr || now->groupId <= 2) return;
    try {
        std::int32_t code = 0;
        // The throw is caught below, so a bad scene code is logged and neither opens a screen nor
        // changes mType nor starts the routine.
        if (!guidenumbers::Parse(now->guidePara, code)) {
            throw std::invalid_argument("scene code \"" + now->guidePara + "\" is not a number");
        }
        OpenScreens(code);
        mType = GuideUIType::UI;
        FLogger::Log("游戏重连" + std::to_string(now->ID));
        StartRoutine("ContinueGuide");
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("重载新手引导报错") + e.what());
    }
}

void UIGuideManagerForm::OpenScreens(std::int32_t code) {
    const auto& codes = god::SceneCodes();
    const auto found = std::find_if(codes.begin(), codes.end(), [&](const god::SceneCode& c) { return c.code == code; });
    // An unknown code opens nothing and is not an error; GoGuideFace still goes on to resume the
    // step.
    if (found == codes.end()) return;
    TutorialServices& pve = HookSlot<TutorialServices>::Current();
    LobbyView* lobby = LobbyView::Current();
    for (god::Screen screen : found->screens) {
        switch (screen) {
            case god::Screen::PveWorld:
                if (lobby) lobby->EnterPVE();
                break;
            // Scene code 1 opens the map only when the campaign scene is present, whereas codes 3,
            // 4 and 6 open it unconditionally.
            case god::Screen::WarMapIfScene:
                if (pve.HasScenePVE()) {
                    pve.ShowWarMap(1, 0);
                    pve.CloseDesc();
                }
                break;
            case god::Screen::WarMap:
                pve.ShowWarMap(1, 0);
                break;
            case god::Screen::CloseDesc:
                pve.CloseDesc();
                break;
            case god::Screen::DeckManager:
                pve.EnterDeckManager();
                break;
            case god::Screen::Pvp:
                if (lobby) lobby->EnterPvp();
                break;
            case god::Screen::Shop:
                pve.EnterShop();
                break;
        }
    }
}

engine::Routine UIGuideManagerForm::ContinueGuide() {
    // Gives the screens just opened time to appear. The step is read after the wait, since it may
    // have changed meanwhile.
    co_await engine::Seconds{3.0f};
    const GuideInfo* now = Now();
    if (now == nullptr || now->ID == GuideSteps::kNoResumeReportStep || now->conditions.empty()) co_return;
    FLogger::LogError("initGuide  ContinueGuide");
    // The step's own first condition is reported as if it had just happened, which lets the normal
    // report path replay the step.
    const std::int32_t trigger = now->conditions[0];
    std::int32_t index = 0;
    TutorialServices& pve = HookSlot<TutorialServices>::Current();
    // For a win-count condition the index is filled only if the required count equals the current
    // one. With a second condition of 3 and a GetPVEPassCount(1, true) of 3, the index becomes
    // GetPVEPassCount(0, true); with any other count it stays 0.
    if (trigger == GuideValue(UIGuide::CampaignWinsReachN) && now->conditions.size() >= 2 &&
        now->conditions[1] == pve.GetPVEPassCount(1, true)) {
        index = pve.GetPVEPassCount(0, true);
    }
    DoGuideUI(static_cast<UIGuide>(trigger), index);
}
