#pragma once

#include "app/core/CallLog.h"

// The avatar selection form of the head system. Its slots and screens come with the avatar screens; the
// lobby only asks it to forget its avatar slots when the lobby goes.
class UIPlayerHeadIconForm {
public:
    // Makes the form of HeadSystem forget its avatar slots.
    static void ClearHeadObject() { CallLog::Add("UIPlayerHeadIconForm.ClearHeadObject"); }
};
