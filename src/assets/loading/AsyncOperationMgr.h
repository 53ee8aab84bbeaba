#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/routines/AsyncOp.h"
#include "foundation/aaa/Singleton.h"

// One pending engine operation and who waits for it.
struct AsyncOperationItem {
    using Handler = std::function<void(const std::shared_ptr<engine::AsyncOp>&, const std::any&)>;

    std::shared_ptr<engine::AsyncOp> Async;
    Handler CallBack;
    std::any UserData;
};

// The pending engine loads; Update reports the finished ones in order of registration. It runs only from
// the asset manager's fixed-step tick, so completions are seen at fixed steps. Main thread only.
class AsyncOperationMgr : public AAA::Singleton<AsyncOperationMgr> {
public:
    // With no operation the handler runs at once (with none); with no handler nothing is registered.
    void Add(std::shared_ptr<engine::AsyncOp> async, AsyncOperationItem::Handler callBack, std::any data = {});
    void Update();
    void Initialize() override {}
    void Uninitialize() override;

    std::size_t Count() const { return m_asyncOpe.size(); }

private:
    friend class AAA::Singleton<AsyncOperationMgr>;
    AsyncOperationMgr() = default;

    std::list<AsyncOperationItem> m_asyncOpe;
    // Moves whenever the list is emptied, so a walk whose handler emptied it stops.
    std::uint64_t clearCount_ = 0;
};
