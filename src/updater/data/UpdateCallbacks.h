#pragma once

#include <functional>

namespace Quorvan::Update {

// The work of a pool for one item.
template <class T>
using ThreadPoolAction = std::function<void(T)>;

// Used as UpdateAction<std::string, bool, std::shared_ptr<void>>: a finished single-file or background
// download with the file's path, its success and the requester's argument.
template <class T1, class T2, class T3>
using UpdateAction = std::function<void(T1, T2, T3)>;

// An abort of the downloaders has been carried out (called with true).
using AbortFinishCallback = std::function<void(bool)>;

}  // namespace Quorvan::Update
