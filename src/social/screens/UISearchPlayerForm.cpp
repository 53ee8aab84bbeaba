/*
 * Passes a typed name to the social system as a friend request, then hides the form.
 */
#include "social/screens/UISearchPlayerForm.h"

#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "social/SocialSystem.h"
#include "social/screens/SocialFormSupport.h"
#include "ui/framework/UIManagement.h"

void UISearchPlayerForm::OnCreated() {
    if (engine::Button* b = m_addBtn.TryGet()) {
        b->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UISearchPlayerForm::OnAdd));
    }
    if (engine::Button* b = m_closeBtn.TryGet()) {
        b->onClick.AddPersistentListener(engine::Signal<>::Listener(this, &UISearchPlayerForm::OnClose));
    }
    socialforms::BackKey(Owner());
}

// The text is read before the input is emptied, and is passed on as typed, even when blank.
// Without a social system the name is dropped, but the form still clears and closes.
void UISearchPlayerForm::OnAdd() {
    engine::TextInput* input = m_inputName.TryGet();
    if (input != nullptr) {
        if (SocialSystem* system = socialforms::System()) system->AddFriendByName(input->GetText());
        input->SetText("");
    }
    OnClose();
}

void UISearchPlayerForm::OnClose() { Owner()->SetActive(false); }

void RegisterUISearchPlayerFormTypes() { SCREEN_TYPE(UISearchPlayerForm); }
