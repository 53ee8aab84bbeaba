/*
 * Fills the login notice panel and reacts to taps in it. OnCreated finds the child objects, copies
 * the announcements and clones one button per title; each button's object name is its index in
 * that copy, which onClickNoticeItem parses back to pick the text. Tapped links pass through
 * onClickURL, which asks IsOpenableUrl first. The listeners hold Ref handles and test them, so an
 * event whose panel no longer resolves is ignored.
 */
#include "app/login/LoginNoticeUI.h"

#include <cctype>
#include <charconv>

#include "engine/events/DelegateTarget.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/tool/ChildComponent.h"
#include "ui/widgets/HyperlinkText.h"

bool LoginNoticeUI::IsOpenableUrl(const std::string& url) {
    std::string scheme;
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    // The scheme is lowercased so that HTTPS matches too. The cast comes first because tolower is
    // undefined for negative char values other than EOF.
    for (char c : url.substr(0, colon)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (scheme != "http" && scheme != "https") return false;
    // An absolute address names a host after "//"; no control characters or spaces anywhere.
    if (url.compare(colon + 1, 2, "//") != 0 || url.size() <= colon + 3) return false;
    const char host = url[colon + 3];
    if (host == '/' || host == '?' || host == '#') return false;
    // Read as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would fall under the
    // 0x20 limit.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

void LoginNoticeUI::OnCreated() {
    engine::Transform* root = Owner()->GetTransform();
    m_transform = root;
    if (engine::SceneObject* text = uiparts::ChildObject(root, "NoticeDesc/Bg/Scroll View/Viewport/Content/Text")) {
        HyperlinkText* links = text->GetComponent<HyperlinkText>();
        if (links == nullptr) links = text->AddComponent<HyperlinkText>();
        m_NoticeText = links;
        engine::Ref<LoginNoticeUI> self(this);
        links->onHrefClick
            .AddListener(engine::DelegateTarget::Closure(self),
                         [self](const std::string& url) {
                             if (LoginNoticeUI* ui = self.TryGet()) ui->onClickURL(url);
                         })
            .Release();
    }
    if (engine::SceneObject* list = uiparts::ChildObject(root, "noticeList/mask/Content")) {
        m_noticeItemView = list->GetTransform();
    }
    m_noticeItem = uiparts::ChildObject(root, "noticeList/mask/Content/noticeItem");

    // A copy, because the manager refills its own list on each call while the buttons here depend
    // on stable indices.
    m_noticeDataList = LoginNoticeManager::Instance().getNoticeList();
    if (m_noticeDataList.empty()) {
        Owner()->SetActive(false);
        return;
    }
    engine::SceneObject* itemTemplate = m_noticeItem.TryGet();
    if (itemTemplate == nullptr) {
        FLogger::LogWarning("LoginNoticeUI: the title button template is missing");
        return;
    }
    // The template sits in the same Content object as its copies, so it is hidden to avoid an
    // extra button. Each copy is switched on again below.
    itemTemplate->SetActive(false);
    for (std::size_t i = 0; i < m_noticeDataList.size(); ++i) {
        engine::SceneObject* copy = engine::Instantiate(*itemTemplate, m_noticeItemView.TryGet(), false);
        copy->SetActive(true);
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        if (engine::SceneObject* label = uiparts::ChildObject(copy->GetTransform(), "text")) {
            if (auto* t = label->GetComponent<engine::Text>()) t->SetText(m_noticeDataList[i].title);
        }
        copy->SetName(std::to_string(i));
        if (auto* button = copy->GetComponent<engine::Button>()) {
            engine::Ref<LoginNoticeUI> self(this);
            engine::Ref<engine::SceneObject> item(copy);
            button->onClick
                .AddListener(engine::DelegateTarget::Closure(self),
                             [self, item] {
                                 if (LoginNoticeUI* ui = self.TryGet()) ui->onClickNoticeItem(item.TryGet());
                             })
                .Release();
        }
        items.emplace_back(copy);
        // Selects the first announcement at once. This works only after SetName, since the handler
        // reads the index from the name.
        if (i == 0) onClickNoticeItem(copy);
    }
}

void LoginNoticeUI::onClickNoticeItem(engine::SceneObject* item) {
    if (item == nullptr) return;
    const std::string& name = item->Name();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number in range: "7x" stops early, "-1" can't parse into an
    // unsigned index, and an empty name is an error. The text shown then stays as it was.
    if (error != std::errc() || end != name.data() + name.size() || index >= m_noticeDataList.size()) return;
    if (HyperlinkText* text = m_NoticeText.TryGet()) text->SetMarkup(m_noticeDataList[index].detail);
}

void LoginNoticeUI::onClickURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        FLogger::LogWarning("LoginNoticeUI: link not opened (only http and https addresses are)");
        return;
    }
    engine::App::OpenUrl(url);
}
