/*
 * Drives one loading bar through static calls that reach the live object by the shared Instance,
 * which OnCreated sets and Close or OnDestroyed clears. Without an instance those calls do
 * nothing. Simulated steps and caller values both end in SetFill, which writes the image's fill
 * amount.
 */
#include "app/core/LoadingState.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/ChildComponent.h"

void LoadingState::Open() {
    if (engine::SceneObject::Find("LoadingRoot") != nullptr) return;
    auto asset = AssetLoader::Load<engine::Template>(kTemplate, ResourceLoadFlag::Reference);
    if (!asset) return;
    engine::SceneObject* made = engine::Instantiate(*asset);
    if (made == nullptr) return;
    made->SetName("LoadingRoot");
    made->KeepAcrossLoads();
    made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

// Clearing Instance at once makes later static calls do nothing, even before the destruction has
// run OnDestroyed. The zero scale hides the bar meanwhile.
void LoadingState::Close() {
    LoadingState* live = Instance.TryGet();
    if (live == nullptr) return;
    engine::Transform* root = live->GetTransform()->Root();
    root->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::SceneObject::Destroy(root->Owner());
    Instance = nullptr;
}

void LoadingState::StartSimulate() {
    LoadingState* live = Instance.TryGet();
    if (live == nullptr || live->IsInvoking("SimulationSlider")) return;
    live->SimulationSlider();
    live->InvokeRepeating("SimulationSlider", 0.2f, 0.2f);
}

// The repeating call is not cancelled here; with the flag false its ticks return early and leave
// the caller's value alone.
void LoadingState::UpdateState(float value) {
    LoadingState* live = Instance.TryGet();
    if (live == nullptr) return;
    live->m_isSimulate = false;
    live->SetFill(value);
}

void LoadingState::OnCreated() {
    Instance = this;
    SetFill(0);
}

void LoadingState::OnDestroyed() {
    CancelInvoke();
    // The comparison keeps a dying bar from clearing a reference that already points to another
    // one.
    if (Instance.TryGet() == this) Instance = nullptr;
}

void LoadingState::SimulationSlider() {
    if (!m_isSimulate) return;
    m_sliderValue += 0.02f;
    // Cancelling does not skip this step's SetFill, so the value that reaches the limit is still
    // shown.
    if (m_sliderValue >= 0.7f) CancelInvoke("SimulationSlider");
    SetFill(m_sliderValue);
}

float LoadingState::Fill() const {
    const engine::Image* image = m_slider.TryGet();
    return image ? image->fillAmount : 0.0f;
}

void LoadingState::SetFill(float value) {
    if (!m_slider.TryGet()) m_slider = uiparts::ChildComponent<engine::Image>(GetTransform(), "Slider");
    if (engine::Image* image = m_slider.TryGet()) image->fillAmount = value;
}
