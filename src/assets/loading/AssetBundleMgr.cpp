/*
 * Opens bundles together with the bundles they depend on and loads assets out of them. The
 * synchronous path recurses through the dependencies and returns the result at once. The
 * asynchronous path builds nodes linked as parents and children, and Update moves each node from
 * waiting to opening to finished, so a parent starts once its linked children are gone. Both paths
 * meet in the cache m_catch and share m_loadSet, which holds the names met during one request.
 * Callbacks may start new loads or shut the manager down, and Update is written to survive both.
 */
#include "assets/loading/AssetBundleMgr.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "assets/loading/AsyncOperationMgr.h"
#include "assets/loading/BundlePaths.h"
#include "engine/assets/AssetLoadOp.h"
#include "engine/runtime/App.h"
#include "foundation/CompositeFormat.h"
#include "foundation/kit/LogFile.h"

namespace {

void LogBundleMgrError(const std::string& format, const std::string& arg) {
    if (auto log = Common::ULogFile::sharedInstance()) log->LogError(format, arg);
}

constexpr const char* kBundleOpenFailed = "加载Bundle失败! BundleName = {0}";
constexpr const char* kAssetLoadFailed = "Bundle加载Asset失败! FileName = {0}";

// Adds `node` to `list` unless a node of the same bundle is listed already.
void LinkOnce(std::vector<std::weak_ptr<BundleLoaderNode>>& list, const std::shared_ptr<BundleLoaderNode>& node) {
    // Nodes are compared by bundle name; handles whose node is gone are passed over.
    for (const auto& w : list) {
        auto other = w.lock();
        if (other && other->BundleName == node->BundleName) return;
    }
    list.push_back(node);
}

void Unlink(std::vector<std::weak_ptr<BundleLoaderNode>>& list, const BundleLoaderNode* node) {
    // Expired handles are swept out along with the given node.
    std::erase_if(list, [node](const std::weak_ptr<BundleLoaderNode>& w) {
        auto other = w.lock();
        return !other || other.get() == node;
    });
}

}  // namespace

void AssetBundleMgr::Initialize() {
    m_bundlePath = Format(kBundlePathFormat, engine::App::PersistentDataPath());
    m_catch.Initialize();
    m_manifest.Initialize();
    m_manifest.LoadAsync([](bool ok) {
        if (!ok) {
            if (auto log = Common::ULogFile::sharedInstance()) log->LogError("加载bundle配置失败");
        }
    });
    m_asyncLoaderList.clear();
    // Tells an Update further up the call stack that its iterators into the list are no longer
    // valid.
    ++clearCount_;
}

void AssetBundleMgr::Uninitialize() {
    m_manifest.Uninitialize();
    m_catch.Uninitialize();
    m_asyncLoaderList.clear();
    m_loadSet.clear();
    ++clearCount_;
}

std::string AssetBundleMgr::GetFullBundlePath(const std::string& name) const {
    // No separator is put between the two parts.
    return Format("{0}{1}", m_bundlePath, name);
}

std::shared_ptr<engine::Bundle> AssetBundleMgr::OpenBundleFile(const std::string& name) const {
    // Both checks come before any file is touched. A refused name gives null, which LoadBundle
    // then reports as a failed open as well.
    if (!bundlepaths::IsSafeBundleName(name) || bundlepaths::PassesThroughLink(m_bundlePath, name)) {
        LogBundleMgrError("refused bundle name {0}", name);
        return nullptr;
    }
    return engine::Bundle::Open(GetFullBundlePath(name));
}

std::shared_ptr<BundleLoaderNode> AssetBundleMgr::GetBundleLoaderNode(const std::string& bundleName) const {
    for (const auto& node : m_asyncLoaderList) {
        if (node->BundleName == bundleName) return node;
    }
    return nullptr;
}

std::shared_ptr<AssetBundleItem> AssetBundleMgr::Load(const std::string& fileName, ResourceLoadFlag flag) {
    std::optional<std::string> name = m_manifest.GetBundleName(fileName);
    // Each request starts with an empty set; names left from the previous one would make
    // LoadBundle skip dependencies.
    m_loadSet.clear();
    if (!name) return nullptr;
    return LoadBundle(*name, flag);
}

std::shared_ptr<AssetBundleItem> AssetBundleMgr::LoadBundle(const std::string& bundleName, ResourceLoadFlag flag) {
    if (auto cached = m_catch.GetBundle(bundleName); cached && cached->IsAlive()) return cached;
    // Entered before the dependencies are walked, which ends cycles: if a needs b and b needs a,
    // the second a is skipped, b is opened and then a.
    m_loadSet.insert(bundleName);
    if (const BundleInfo* info = m_manifest.GetDep(bundleName)) {
        for (const std::string& dep : info->Dep) {
            if (m_loadSet.count(dep) != 0) continue;
            auto loaded = LoadBundle(dep, flag);
            // One failed dependency fails the whole request, but the bundles opened so far stay in
            // the cache.
            if (!loaded || !loaded->IsAlive()) return nullptr;
        }
    }
    std::shared_ptr<engine::Bundle> bundle = OpenBundleFile(bundleName);
    if (!bundle) {
        LogBundleMgrError(kBundleOpenFailed, bundleName);
        return nullptr;
    }
    return m_catch.Add(bundleName, std::move(bundle), flag);
}

std::shared_ptr<engine::Asset> AssetBundleMgr::Load(const std::string& fileName, engine::AssetKind kind,
                                                    ResourceLoadFlag flag) {
    std::shared_ptr<AssetBundleItem> entry = Load(fileName, flag);
    // A scene request ends here with null even on success: its effect is that the bundle is now
    // open.
    if (!entry || HasLoadFlag(flag, ResourceLoadFlag::SceneFlag) || !entry->IsAlive()) return nullptr;
    std::shared_ptr<engine::Asset> asset = entry->Bundle->LoadAsset(fileName, kind);
    if (!asset) LogBundleMgrError(kAssetLoadFailed, fileName);
    return asset;
}

void AssetBundleMgr::LoadAsync(const std::string& fileName, BundleCallBack callBack, ResourceLoadFlag flag) {
    std::optional<std::string> name = m_manifest.GetBundleName(fileName);
    m_loadSet.clear();
    if (!name) {
        // An unknown asset is reported before LoadAsync returns, not from a later Update.
        if (callBack) callBack(false, nullptr);
        return;
    }
    LoadBundleAsync(*name, std::move(callBack), flag, nullptr);
}

void AssetBundleMgr::LoadBundleAsync(const std::string& bundleName, BundleCallBack callBack, ResourceLoadFlag flag,
                                     const std::shared_ptr<BundleLoaderNode>& parent) {
    if (auto cached = m_catch.GetBundle(bundleName); cached && cached->IsAlive()) {
        // A live cached bundle also calls back at once, so callers must be ready for the callback
        // inside their own call.
        if (callBack) callBack(true, cached);
        return;
    }
    m_loadSet.insert(bundleName);
    std::shared_ptr<BundleLoaderNode> node = GetBundleLoaderNode(bundleName);
    // Requests for a bundle that is already under way join its node, so they share a single open.
    if (!node) {
        node = std::make_shared<BundleLoaderNode>();
        node->BundleName = bundleName;
        // New nodes go to the front. Dependencies are added after their parent and thus stand
        // before it, and nodes added from a callback during Update are not reached until the next
        // walk.
        m_asyncLoaderList.push_front(node);
    }
    node->Flag = CombineLoadFlags(node->Flag, flag);
    if (parent) {
        // Linked in both directions: Childs tells a node what it waits for, Parents tells it whom
        // to inform.
        LinkOnce(parent->Childs, node);
        LinkOnce(node->Parents, parent);
    }
    if (callBack) node->CallBacks.push_back(std::move(callBack));
    if (const BundleInfo* info = m_manifest.GetDep(bundleName)) {
        // A copy: a nested request may not touch the manifest, but the walk below must not depend on it.
        const std::vector<std::string> deps = info->Dep;
        for (const std::string& dep : deps) {
            // Dependencies get no callback of their own; they report through the parent link.
            if (m_loadSet.count(dep) == 0) LoadBundleAsync(dep, nullptr, flag, node);
        }
    }
}

void AssetBundleMgr::LoadAsync(const std::string& fileName, engine::AssetKind kind, AssetCallBack callBack,
                               ResourceLoadFlag flag) {
    LoadAsync(
        fileName,
        [fileName, kind, flag, callBack = std::move(callBack)](bool ok, std::shared_ptr<AssetBundleItem> entry) {
            if (!ok || !entry || !entry->IsAlive()) {
                if (callBack) callBack(false, nullptr);
                return;
            }
            // For a scene, success comes with a null asset, so the callback has to go by its first
            // argument.
            if (HasLoadFlag(flag, ResourceLoadFlag::SceneFlag)) {
                if (callBack) callBack(true, nullptr);
                return;
            }
            // The bundle is open at this point, but the asset itself is a second operation that
            // AsyncOperationMgr sees through to its end.
            AsyncOperationMgr::sharedInstance()->Add(
                entry->Bundle->LoadAssetAsync(fileName, kind),
                [fileName, callBack](const std::shared_ptr<engine::AsyncOp>& done, const std::any&) {
                    auto load = std::dynamic_pointer_cast<engine::AssetLoadOpBase>(done);
                    // A finished operation without an asset counts as a failure.
                    if (load && load->IsDone() && load->UntypedAsset()) {
                        if (callBack) callBack(true, load->UntypedAsset());
                        return;
                    }
                    if (callBack) callBack(false, nullptr);
                    LogBundleMgrError(kAssetLoadFailed, fileName);
                });
        },
        flag);
}

void AssetBundleMgr::SetStatus(BundleLoaderNode& node, LoaderType status) {
    node.Status = status;
    // The stamp makes Update pass over this node for the rest of the current walk.
    node.ChangedInWalk = walk_;
}

void AssetBundleMgr::StartOpen(const std::shared_ptr<BundleLoaderNode>& node) {
    std::shared_ptr<engine::BundleOpenOp> op;
    if (!bundlepaths::IsSafeBundleName(node->BundleName) ||
        bundlepaths::PassesThroughLink(m_bundlePath, node->BundleName)) {
        LogBundleMgrError("refused bundle name {0}", node->BundleName);
        // A failed open, reported through the operations like any other.
        op = std::make_shared<engine::BundleOpenOp>();
        op->Finish(nullptr, "refused bundle name");
    } else {
        op = engine::Bundle::OpenAsync(GetFullBundlePath(node->BundleName));
    }
    // The node travels as a weak handle, so a pending open does not keep a dropped load alive.
    AsyncOperationMgr::sharedInstance()->Add(
        op,
        [this](const std::shared_ptr<engine::AsyncOp>& done, const std::any& data) {
            const auto* handle = std::any_cast<std::weak_ptr<BundleLoaderNode>>(&data);
            std::shared_ptr<BundleLoaderNode> target = handle ? handle->lock() : nullptr;
            // A node that is gone, or a manager that was replaced, belongs to a load that was dropped.
            if (!target || !HasInstance() || sharedInstance().get() != this) return;
            auto open = std::dynamic_pointer_cast<engine::BundleOpenOp>(done);
            if (open && open->Bundle()) {
                // Add may answer with another live entry if the bundle was opened synchronously in
                // the meantime, so the result is taken from the cache and not from the operation.
                target->Result = m_catch.Add(target->BundleName, open->Bundle(), target->Flag);
                // Only the status is set here; the parents and callbacks are served when Update
                // next handles the node.
                target->Status = LoaderType::Loaded;
            } else {
                target->Status = LoaderType::LoadFail;
            }
        },
        std::weak_ptr<BundleLoaderNode>(node));
}

// With p needing c, the first walk sets c to LoadStart and p to SubNoneLoad, and the second opens
// c. In the walk that finds c loaded, c is unlinked first and p, standing later in the list, moves
// to LoadStart; the walk after that opens p.
void AssetBundleMgr::Update() {
    if (m_asyncLoaderList.empty()) return;
    ++walk_;
    const std::uint64_t clears = clearCount_;
    for (auto it = m_asyncLoaderList.begin(); it != m_asyncLoaderList.end();) {
        // Taken before the switch, which may erase the current element.
        auto next = std::next(it);
        // This copy keeps the node alive after it has been erased from the list.
        std::shared_ptr<BundleLoaderNode> node = *it;
        if (node->ChangedInWalk == walk_) {
            it = next;
            continue;
        }
        // A child that no longer exists cannot report back, and its handle would keep the parent
        // waiting forever.
        std::erase_if(node->Childs, [](const std::weak_ptr<BundleLoaderNode>& w) { return w.expired(); });
        switch (node->Status) {
            case LoaderType::Node:
                SetStatus(*node, node->Childs.empty() ? LoaderType::LoadStart : LoaderType::SubNoneLoad);
                break;
            case LoaderType::SubNoneLoad:
                if (node->Childs.empty()) SetStatus(*node, LoaderType::LoadStart);
                break;
            case LoaderType::LoadStart:
                // Set before the open starts, so it cannot overwrite a result that the completion
                // writes.
                SetStatus(*node, LoaderType::Loading);
                StartOpen(node);
                break;
            case LoaderType::Loading:
                break;
            case LoaderType::Loaded:
                // Removed before the callbacks run, so a callback asking for the same bundle does
                // not join a finished node.
                m_asyncLoaderList.erase(it);
                PropressLoaded(*node);
                node->Clear();
                break;
            case LoaderType::LoadFail:
                m_asyncLoaderList.erase(it);
                PropressLoadFail(*node);
                node->Clear();
                break;
        }
        // A callback has cleared the list, so next may point at an element that is gone.
        if (clearCount_ != clears) return;
        it = next;
    }
}

void AssetBundleMgr::PropressLoaded(BundleLoaderNode& node) {
    for (const auto& w : node.Parents) {
        if (auto parent = w.lock()) Unlink(parent->Childs, &node);
    }
    node.Parents.clear();
    // The callbacks are moved out first, so the loop does not run over a list that a callback
    // could reach through the node.
    const std::vector<BundleCallBack> callBacks = std::move(node.CallBacks);
    node.CallBacks.clear();
    for (const auto& callBack : callBacks) {
        if (callBack) callBack(true, node.Result);
    }
}

// Passes a failure upwards one level at a time, logging each bundle on the way.
void AssetBundleMgr::PropressLoadFail(BundleLoaderNode& node) {
    LogBundleMgrError(kBundleOpenFailed, node.BundleName);
    for (const auto& w : node.Parents) {
        if (auto parent = w.lock()) {
            Unlink(parent->Childs, &node);
            // The parent fails whatever its other children do. The stamp holds it back until the
            // next walk, so a chain of three bundles needs three walks to fail completely.
            SetStatus(*parent, LoaderType::LoadFail);
        }
    }
    node.Parents.clear();
    const std::vector<BundleCallBack> callBacks = std::move(node.CallBacks);
    node.CallBacks.clear();
    for (const auto& callBack : callBacks) {
        if (callBack) callBack(false, nullptr);
    }
}
