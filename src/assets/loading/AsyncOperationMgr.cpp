#include "assets/loading/AsyncOperationMgr.h"

#include <utility>

void AsyncOperationMgr::Add(std::shared_ptr<engine::AsyncOp> async, AsyncOperationItem::Handler callBack,
                            std::any data) {
    if (!async) {
        if (callBack) callBack(nullptr, data);
        return;
    }
    if (!callBack) return;
    m_asyncOpe.push_back(AsyncOperationItem{std::move(async), std::move(callBack), std::move(data)});
}

void AsyncOperationMgr::Update() {
    if (m_asyncOpe.empty()) return;
    const std::uint64_t walk = clearCount_;
    // Taking the successor first means an item appended by a handler is visited in this walk, except when
    // the handler ran on the last item.
    for (auto it = m_asyncOpe.begin(); it != m_asyncOpe.end();) {
        auto next = std::next(it);
        if (!it->Async || !it->CallBack || it->Async->IsDone()) {
            AsyncOperationItem item = std::move(*it);
            m_asyncOpe.erase(it);
            if (item.CallBack) item.CallBack(item.Async, item.UserData);
            if (clearCount_ != walk) return;
        }
        it = next;
    }
}

void AsyncOperationMgr::Uninitialize() {
    m_asyncOpe.clear();
    ++clearCount_;
}
