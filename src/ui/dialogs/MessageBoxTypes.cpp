#include "ui/dialogs/MessageBoxTypes.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MessageAwardBox.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxNoneWin.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/dialogs/MessagePieceResult.h"
#include "ui/dialogs/UIMessagGoFaceForm.h"
#include "ui/framework/UIManagement.h"

namespace {

template <class T>
void RegisterBoxTypes(engine::TypeRegistry& types) {
    types.Register<T>(std::string(T::kTypeName));
}

}  // namespace

void RegisterMessageBoxTypes() {
    auto& types = engine::TypeRegistry::Current();
    RegisterBoxTypes<MessageBox>(types);
    RegisterBoxTypes<MessageBoxWin>(types);
    RegisterBoxTypes<MessageBoxTapArea>(types);
    RegisterBoxTypes<MessageBoxNoneWin>(types);
    RegisterBoxTypes<MessageBoxTime>(types);
    RegisterBoxTypes<MessageBoxUnlock>(types);
    RegisterBoxTypes<UIMessagGoFaceForm>(types);
    RegisterBoxTypes<MessageAwardBox>(types);
    RegisterBoxTypes<MessagePieceResult>(types);

    using engine::TemplateTypes;
    TemplateTypes::Of<MessageBox>()
        .Field("MessageBoxTemplate", &MessageBox::MessageBoxTemplate)
        .Field("MessageAwardTemplate", &MessageBox::MessageAwardTemplate)
        .Field("BonusMessageBoxTemplate", &MessageBox::BonusMessageBoxTemplate)
        .Field("CardPopupTemplate", &MessageBox::CardPopupTemplate)
        .Field("UIMessagGoFaceTemplate", &MessageBox::UIMessagGoFaceTemplate)
        .Field("MessageBoxTimeTemplate", &MessageBox::MessageBoxTimeTemplate)
        .Field("MessageBoxNoneTemplate", &MessageBox::MessageBoxNoneTemplate)
        .Field("MessageBoxUnlockTemplate", &MessageBox::MessageBoxUnlockTemplate);
    TemplateTypes::Of<MessageBoxWin>()
        .Field("okBtn", &MessageBoxWin::okBtn)
        .Field("okBtn2", &MessageBoxWin::okBtn2)
        .Field("cancelBtn", &MessageBoxWin::cancelBtn)
        .Field("title", &MessageBoxWin::title)
        .Field("message", &MessageBoxWin::message)
        .Field("panelBG", &MessageBoxWin::panelBG)
        .Field("m_UIment", &MessageBoxWin::m_UIment);
    TemplateTypes::Of<MessageBoxNoneWin>()
        .Field("title", &MessageBoxNoneWin::title)
        .Field("message", &MessageBoxNoneWin::message)
        .Field("eventTrigger", &MessageBoxNoneWin::eventTrigger)
        .Field("m_UIment", &MessageBoxNoneWin::m_UIment);
    TemplateTypes::Of<MessageBoxTime>()
        .Field("okBtn", &MessageBoxTime::okBtn)
        .Field("okBtn2", &MessageBoxTime::okBtn2)
        .Field("cancelBtn", &MessageBoxTime::cancelBtn)
        .Field("title", &MessageBoxTime::title)
        .Field("message", &MessageBoxTime::message)
        .Field("m_timeText", &MessageBoxTime::m_timeText)
        .Field("m_UIment", &MessageBoxTime::m_UIment);
    TemplateTypes::Of<MessageBoxUnlock>()
        .Field("okBtn", &MessageBoxUnlock::okBtn)
        .Field("title", &MessageBoxUnlock::title)
        .Field("message", &MessageBoxUnlock::message)
        .Field("Icon", &MessageBoxUnlock::Icon)
        .Field("IconText", &MessageBoxUnlock::IconText)
        .Field("panelBG", &MessageBoxUnlock::panelBG)
        .Field("m_UIment", &MessageBoxUnlock::m_UIment);
    TemplateTypes::Of<UIMessagGoFaceForm>()
        .Field("GoBtn", &UIMessagGoFaceForm::GoBtn)
        .Field("cancelBtn", &UIMessagGoFaceForm::cancelBtn)
        .Field("title", &UIMessagGoFaceForm::title)
        .Field("message", &UIMessagGoFaceForm::message);
    TemplateTypes::Of<MessageAwardBox>()
        .Field("m_UIment", &MessageAwardBox::m_UIment)
        .Field("CurrencyFace", &MessageAwardBox::CurrencyFace)
        .Field("OkBtn1", &MessageAwardBox::OkBtn1)
        .Field("message1", &MessageAwardBox::message1)
        .Field("Icon1", &MessageAwardBox::Icon1)
        .Field("AwardNumText1", &MessageAwardBox::AwardNumText1)
        .Field("Icon_2", &MessageAwardBox::Icon_2)
        .Field("AwardNumText_2", &MessageAwardBox::AwardNumText_2)
        .Field("CardOrPieceFace", &MessageAwardBox::CardOrPieceFace)
        .Field("OkBtn2", &MessageAwardBox::OkBtn2)
        .Field("CardTran", &MessageAwardBox::CardTran)
        .Field("message2", &MessageAwardBox::message2)
        .Field("AwardNumText2", &MessageAwardBox::AwardNumText2);
    TemplateTypes::Of<MessagePieceResult>().ChildPaths(
        {MessagePieceResult::kOkButton, MessagePieceResult::kMessageText, MessagePieceResult::kCardView});
}
