#include "ui/dialogs/MessageBoxTypes.h"

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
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

void RegisterMessageBoxTypes() {
    SCREEN_TYPE(MessageBox, MessageBoxTemplate, MessageAwardTemplate, BonusMessageBoxTemplate, CardPopupTemplate,
                UIMessagGoFaceTemplate, MessageBoxTimeTemplate, MessageBoxNoneTemplate, MessageBoxUnlockTemplate);
    SCREEN_TYPE(MessageBoxWin, okBtn, okBtn2, cancelBtn, title, message, panelBG, m_UIment);
    SCREEN_TYPE(MessageBoxTapArea);
    SCREEN_TYPE(MessageBoxNoneWin, title, message, eventTrigger, m_UIment);
    SCREEN_TYPE(MessageBoxTime, okBtn, okBtn2, cancelBtn, title, message, m_timeText, m_UIment);
    SCREEN_TYPE(MessageBoxUnlock, okBtn, title, message, Icon, IconText, panelBG, m_UIment);
    SCREEN_TYPE(UIMessagGoFaceForm, GoBtn, cancelBtn, title, message);
    SCREEN_TYPE(MessageAwardBox, m_UIment, CurrencyFace, OkBtn1, message1, Icon1, AwardNumText1, Icon_2, AwardNumText_2,
                CardOrPieceFace, OkBtn2, CardTran, message2, AwardNumText2);
    SCREEN_TYPE(MessagePieceResult)
        .ChildPaths({MessagePieceResult::kOkButton, MessagePieceResult::kMessageText, MessagePieceResult::kCardView});
}
