/*
 * Shows or hides the rows under the scroll content by the size of the list, and toggles the check
 * of a row picked by account.
 */
#include "social/screens/UIBlackListForm.h"

#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "social/screens/FriendItem.h"

void UIBlackListForm::RefreshBlackListItem() {
    // The list is always empty: every row made earlier is hidden.
    engine::Transform* content = m_scrollView.TryGet();
    if (content == nullptr) return;
    for (std::int32_t i = 0; i < content->ChildCount(); ++i) {
        // With an empty list the test is already 0 < 0 for the first row, so it is hidden too.
        content->GetChild(i)->Owner()->SetActive(i < static_cast<std::int32_t>(m_blackList.size()));
    }
}

void UIBlackListForm::onSelectPlayer(std::int64_t account) {
    for (const auto& ref : m_itemList) {
        FriendItem* row = ref.TryGet();
        // Selecting the same account again unchecks it; other rows keep their state.
        if (row != nullptr && row->PlayerAccount() == account) row->Check(!row->isCheck());
    }
}

void RegisterUIBlackListFormTypes() { SCREEN_TYPE(UIBlackListForm); }
