/*
 * Joins the names up the parent chain on the first call and answers from the stored string after
 * that.
 */
#include "foundation/FileTreeNode.h"

#include "foundation/FileTreeSearch.h"

const std::string& FileTreeNode::FullPath() {
    if (!_fullPath) {
        _fullPath = filetreesearch::JoinedNames(*this, [](const FileTreeNode& n) { return n.Parent; },
                                                [](const FileTreeNode& n) -> const std::string& { return n.Name; });
    }
    return *_fullPath;
}
