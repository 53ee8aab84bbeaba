/*
 * Builds a node's path on first request by following parent links, then answers from the stored
 * copy.
 */
#include "foundation/kit/Node.h"

#include "foundation/FileTreeSearch.h"

namespace Common {

const std::string& Node::fullPath() {
    if (!_fullPath) _fullPath = filetreesearch::JoinedNames(*this, [](const Node& n) { return n.parent; },
                                                            [](const Node& n) -> const std::string& { return n.name; });
    return *_fullPath;
}

}  // namespace Common
