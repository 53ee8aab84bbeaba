/*
 * Registers every dialog script through one function, one SCREEN_TYPE entry per class. The entries
 * stand alone and share no state here.
 */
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
    SCREEN_TYPE(MessageBox);
    SCREEN_TYPE(MessageBoxWin);
    SCREEN_TYPE(MessageBoxTapArea);
    SCREEN_TYPE(MessageBoxNoneWin);
    SCREEN_TYPE(MessageBoxTime);
    SCREEN_TYPE(MessageBoxUnlock);
    SCREEN_TYPE(UIMessagGoFaceForm);
    SCREEN_TYPE(MessageAwardBox);
    // The chained call belongs to this entry, hence no semicolon after the macro. The paths come
    // from constants of the class itself, so a renamed child is changed there.
    SCREEN_TYPE(MessagePieceResult)
        .ChildPaths({MessagePieceResult::kOkButton, MessagePieceResult::kMessageText, MessagePieceResult::kCardView});
}
