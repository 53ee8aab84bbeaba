#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiForward.h"
#include "updater/screens/UpdateInfo.h"

// The in-game overlay of the background download: a current-scene panel and a base-resource panel with
// their bars, pause and resume buttons, a spinning notice icon, and a centre box that asks to download a
// scene's resources. It reads its figures from UpdateSystem each second and slides its panels with the
// updater's position tweens. Nothing opens it; it registers itself when created and stays inert until
// OnFirstShow has found its controls.
class UIUpdateNoticeForm : public engine::Script {
public:
    static constexpr const char* MyUpdateNoticeUIPath = "Default/UpdateUI/UIUpdateNoticeForm";
    static constexpr float AUTO_HIDE_LIMIT = 10.0f;
    // A panel is in view at local y = 0 and out of view at y = 100.
    static constexpr float kUpY = 100.0f;
    static constexpr float kMoveSeconds = 0.7f;
    static constexpr float kClickCooldown = 2.0f;

    // The registered form, or none.
    static UIUpdateNoticeForm* Instance();
    static void ResetStatics();

    void OnCreated() override;
    void OnFrame(float delta) override;

    // Finds the controls by their paths and hooks the buttons; once.
    void OnFirstShow();
    // Activates the form and shows it for the request, or with none the base-resource progress alone.
    void Open(std::shared_ptr<UpdateInfo> info);
    // The same without activating the form's object.
    void OnOpen(std::shared_ptr<UpdateInfo> info);
    void Close();

    void OnClickOkBtn();
    void OnClickNoBtn();
    void OnClickStopBtn();
    void OnClickPlayBtn();
    void OnClickNoticeIconBtn();

    // "done MB/total MB (speed)": MB/s above 1000 KB/s (in whole megabytes), else KB/s.
    static std::string SizeText(std::int64_t done, std::int64_t total, std::int32_t speedPerS);

    bool FirstShowed() const { return _firstShowed; }
    bool ShowCurSceneProgress() const { return _showCurSceneProgress; }
    bool ShowBaseResProgress() const { return _showBaseResProgress; }
    bool ShowBaseResDetail() const { return _showBaseResDetail; }

private:
    // Pauses (or resumes) every download, swaps the stop and play buttons and holds further clicks a while.
    void PauseDownloads(bool pause);
    // The element at `name` under the form with its T, added when it has none; none (and an error line)
    // when there is no element at that path.
    template <class T>
    T* FindUI(const std::string& name);
    // False when there is no request and nothing is left to show (logged).
    bool Admit(const std::shared_ptr<UpdateInfo>& info);
    void Show(std::shared_ptr<UpdateInfo> info);
    void Hook(engine::Button* button, void (UIUpdateNoticeForm::*handler)());
    void ShowPlayOrStop();
    void FillCurScene();
    void FillBase();
    // Jumps the panel up, then slides it into view; `then` runs when it arrives.
    void MoveDown(engine::Transform* panel, std::function<void()> then = nullptr);
    void MoveUp(engine::Transform* panel, std::function<void()> then = nullptr);
    // Runs `action` on this form when it is still alive.
    std::function<void()> Bound(std::function<void(UIUpdateNoticeForm&)> action);

    engine::Transform* _centerTrans = nullptr;
    engine::Text* _msgLabel = nullptr;
    engine::Button* _okBtn = nullptr;
    engine::Button* _noBtn = nullptr;
    engine::Text* _noLabel = nullptr;
    engine::Text* _returnLabel = nullptr;
    engine::Text* _4GNoticeLabel = nullptr;
    engine::Transform* _topTrans = nullptr;
    engine::Transform* _curPgrTrans = nullptr;
    engine::Text* _curPgrLabel = nullptr;
    engine::Image* _curNoticeIcon = nullptr;
    engine::Image* _curPgrBar = nullptr;
    engine::Text* _curPgrValue = nullptr;
    engine::Transform* _basePrgTrans = nullptr;
    engine::Transform* _baseValueBGTrans = nullptr;
    engine::Text* _basePgrLabel = nullptr;
    engine::Image* _basePgrBar = nullptr;
    engine::Button* _stopBtn = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::Image* _baseNoticeIcon = nullptr;
    engine::Button* _baseNoticeBtn = nullptr;
    engine::Text* _baseNoticeLabel = nullptr;

    std::shared_ptr<UpdateInfo> _updateInfo;
    bool _showCurSceneProgress = false;
    bool _showBaseResProgress = false;
    bool _showBaseResDetail = true;
    float _autoHideDetail = 0;
    float _timeDelta = 0;
    float _rotateSpeed = 30;
    float _rotateDeltaZ = 0;
    std::int32_t _speedPerS = 0;
    bool _clickEnable = true;
    float _clickEnableTimeDown = 0;
    bool _firstShowed = false;
};
