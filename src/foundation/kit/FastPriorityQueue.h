#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/Errors.h"

namespace Common {

template <class T>
class FastPriorityQueue;

// The base of a queued type T (T derives from FastPriorityQueueNode<T>). Its priority, insertion order and
// queue position are atomic, and its owner sits under the node's own lock, so another thread may look at a
// node while its queue changes.
template <class T>
class FastPriorityQueueNode {
public:
    FastPriorityQueueNode() = default;
    FastPriorityQueueNode(const FastPriorityQueueNode&) = delete;
    FastPriorityQueueNode& operator=(const FastPriorityQueueNode&) = delete;
    virtual ~FastPriorityQueueNode() = default;

    std::int32_t Priority() const { return _Priority.load(std::memory_order_acquire); }
    void Priority(std::int32_t value) { _Priority.store(value, std::memory_order_release); }
    std::int32_t InsertionIndex() const { return _InsertionIndex.load(std::memory_order_acquire); }
    void InsertionIndex(std::int32_t value) { _InsertionIndex.store(value, std::memory_order_release); }
    std::int32_t QueueIndex() const { return _QueueIndex.load(std::memory_order_acquire); }
    void QueueIndex(std::int32_t value) { _QueueIndex.store(value, std::memory_order_release); }

    // Kept by the queue's user; the queue never sets it.
    FastPriorityQueue<T>* Owner() const {
        std::lock_guard lock(_ownerLock);
        return _Owner;
    }
    void Owner(FastPriorityQueue<T>* owner) {
        std::lock_guard lock(_ownerLock);
        _Owner = owner;
    }

    // Re-places the node in its owner queue at its current priority, under the queue's lock; a failure
    // clears the owner.
    void UpdateTaskPriority(const std::shared_ptr<T>& node) {
        FastPriorityQueue<T>* owner = Owner();
        if (!owner) return;
        try {
            std::lock_guard lock(owner->SyncRoot());
            owner->UpdatePriority(node, Priority());
        } catch (...) {
            Owner(nullptr);
        }
    }

private:
    std::atomic<std::int32_t> _Priority{0};
    std::atomic<std::int32_t> _InsertionIndex{0};
    std::atomic<std::int32_t> _QueueIndex{-1};
    mutable std::mutex _ownerLock;
    FastPriorityQueue<T>* _Owner = nullptr;
};

// A min-heap in an array over nodes that carry their own priority, position and enqueue order, so that
// contains, remove and priority changes need no search. Equal priorities are served in enqueue order. The
// queue takes no lock: its user serialises every call on SyncRoot().
template <class T>
class FastPriorityQueue {
public:
    using NodePtr = std::shared_ptr<T>;

    // ArgumentRangeError for a negative size.
    explicit FastPriorityQueue(std::int32_t maxNodes, bool growAble = false) : _growAble(growAble) {
        if (maxNodes < 0) throw engine::ArgumentRangeError("maxNodes");
        _nodes.resize(static_cast<std::size_t>(maxNodes) + 1);
    }
    FastPriorityQueue(const FastPriorityQueue&) = delete;
    FastPriorityQueue& operator=(const FastPriorityQueue&) = delete;

    std::int32_t Count() const { return _numNodes; }
    std::int32_t MaxSize() const { return static_cast<std::int32_t>(_nodes.size()) - 1; }
    std::recursive_mutex& SyncRoot() { return _syncRoot; }

    // A node already in a queue stays as it is. A full queue grows to twice its size when allowed, else
    // IndexRangeError with nothing changed.
    void Enqueue(NodePtr node, std::int32_t priority) {
        if (!node) throw engine::ArgumentNullError("node");
        if (node->QueueIndex() >= 0) return;
        if (_numNodes >= MaxSize()) {
            if (_growAble) Resize(MaxSize() * 2);
            if (_numNodes >= MaxSize()) throw engine::IndexRangeError();
        }
        node->Priority(priority);
        ++_numNodes;
        _nodes[static_cast<std::size_t>(_numNodes)] = node;
        node->QueueIndex(_numNodes);
        node->InsertionIndex(_numNodesEverEnqueued);
        _numNodesEverEnqueued = static_cast<std::int32_t>(static_cast<std::uint32_t>(_numNodesEverEnqueued) + 1u);
        CascadeUp(node);
    }

    // InvalidOperationError, with nothing changed, on an empty queue.
    NodePtr Dequeue() {
        if (_numNodes <= 0) throw engine::InvalidOperationError("Cannot call Dequeue() on an empty queue.");
        NodePtr first = _nodes[1];
        Remove(first);
        return first;
    }

    NodePtr First() const { return _numNodes > 0 ? _nodes[1] : nullptr; }

    // Nothing for a node in no queue; the caller removes only nodes of this queue. Nodes are taken by value:
    // one read from the queue itself would otherwise change under the swap.
    void Remove(NodePtr node) {
        if (!node || node->QueueIndex() < 0) return;
        const std::int32_t at = node->QueueIndex();
        if (at == _numNodes) {
            node->QueueIndex(-1);
            _nodes[static_cast<std::size_t>(_numNodes)].reset();
            --_numNodes;
            return;
        }
        NodePtr last = _nodes[static_cast<std::size_t>(_numNodes)];
        Swap(node, last);
        node->QueueIndex(-1);
        _nodes[static_cast<std::size_t>(_numNodes)].reset();
        --_numNodes;
        OnNodeUpdated(last);
    }

    // False for a node in no queue; the insertion order stays.
    bool UpdatePriority(NodePtr node, std::int32_t priority) {
        if (!node || node->QueueIndex() < 0) return false;
        node->Priority(priority);
        OnNodeUpdated(node);
        return true;
    }

    bool Contains(const NodePtr& node) const {
        if (!node) return false;
        const std::int32_t at = node->QueueIndex();
        return at >= 0 && at < static_cast<std::int32_t>(_nodes.size()) && _nodes[static_cast<std::size_t>(at)] == node;
    }

    // The enqueue counter goes on.
    void Clear() {
        for (std::int32_t i = 1; i <= _numNodes; ++i) {
            _nodes[static_cast<std::size_t>(i)]->QueueIndex(-1);
            _nodes[static_cast<std::size_t>(i)].reset();
        }
        _numNodes = 0;
    }

    // ArgumentRangeError below the count.
    void Resize(std::int32_t maxNodes) {
        if (maxNodes < _numNodes || maxNodes < 0) throw engine::ArgumentRangeError("maxNodes");
        std::vector<NodePtr> nodes(static_cast<std::size_t>(maxNodes) + 1);
        std::copy(_nodes.begin() + 1, _nodes.begin() + 1 + _numNodes, nodes.begin() + 1);
        _nodes = std::move(nodes);
    }

    // The heap order holds over the whole array.
    bool IsValidQueue() const {
        const std::size_t length = _nodes.size();
        for (std::size_t i = 1; i < length; ++i) {
            if (!_nodes[i]) continue;
            for (std::size_t child : {2 * i, 2 * i + 1}) {
                if (child < length && _nodes[child] && Precedes(*_nodes[child], *_nodes[i])) return false;
            }
        }
        return true;
    }

    // The queued nodes in array (heap) order, the count read at every step.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = NodePtr;
        using difference_type = std::ptrdiff_t;
        using pointer = const NodePtr*;
        using reference = const NodePtr&;

        Iterator() = default;
        reference operator*() const { return _queue->_nodes[static_cast<std::size_t>(_at)]; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++_at;
            return was;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.Done() == b.Done(); }

    private:
        friend class FastPriorityQueue;
        explicit Iterator(const FastPriorityQueue* queue, std::int32_t at) : _queue(queue), _at(at) {}
        bool Done() const { return !_queue || _at > _queue->_numNodes; }

        const FastPriorityQueue* _queue = nullptr;
        std::int32_t _at = 1;
    };
    Iterator begin() const { return Iterator(this, 1); }
    Iterator end() const { return Iterator(); }

private:
    static bool Precedes(const T& a, const T& b) {
        const std::int32_t pa = a.Priority();
        const std::int32_t pb = b.Priority();
        return pa < pb || (pa == pb && a.InsertionIndex() < b.InsertionIndex());
    }

    void Swap(const NodePtr& a, const NodePtr& b) {
        const std::int32_t ia = a->QueueIndex();
        const std::int32_t ib = b->QueueIndex();
        _nodes[static_cast<std::size_t>(ia)] = b;
        _nodes[static_cast<std::size_t>(ib)] = a;
        a->QueueIndex(ib);
        b->QueueIndex(ia);
    }

    void CascadeUp(const NodePtr& node) {
        while (node->QueueIndex() > 1) {
            NodePtr parent = _nodes[static_cast<std::size_t>(node->QueueIndex() / 2)];
            if (Precedes(*parent, *node)) return;
            Swap(node, parent);
        }
    }

    void CascadeDown(const NodePtr& node) {
        std::int32_t at = node->QueueIndex();
        for (;;) {
            const std::int32_t left = 2 * at;
            if (left > _numNodes) break;
            std::int32_t bestAt = at;
            const T* best = node.get();
            if (Precedes(*_nodes[static_cast<std::size_t>(left)], *best)) {
                bestAt = left;
                best = _nodes[static_cast<std::size_t>(left)].get();
            }
            const std::int32_t right = left + 1;
            if (right <= _numNodes && Precedes(*_nodes[static_cast<std::size_t>(right)], *best)) bestAt = right;
            if (bestAt == at) break;
            NodePtr moved = _nodes[static_cast<std::size_t>(bestAt)];
            _nodes[static_cast<std::size_t>(at)] = moved;
            moved->QueueIndex(at);
            at = bestAt;
        }
        _nodes[static_cast<std::size_t>(at)] = node;
        node->QueueIndex(at);
    }

    void OnNodeUpdated(const NodePtr& node) {
        const std::int32_t at = node->QueueIndex();
        if (at > 1 && Precedes(*node, *_nodes[static_cast<std::size_t>(at / 2)])) CascadeUp(node);
        else CascadeDown(node);
    }

    std::vector<NodePtr> _nodes;
    std::int32_t _numNodes = 0;
    std::int32_t _numNodesEverEnqueued = 0;
    bool _growAble = false;
    std::recursive_mutex _syncRoot;
};

}  // namespace Common
