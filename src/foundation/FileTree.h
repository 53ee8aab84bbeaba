/*
 * Binds the filetreesearch::Tree template to the game's node and file-list types, with
 * GameFileTreeAccess as the link to both.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/FileListFile.h"
#include "foundation/FileTreeNode.h"
#include "foundation/FileTreeSearch.h"

struct GameFileTreeAccess {
    static FileTreeNode*& Parent(FileTreeNode& n) { return n.Parent; }
    static std::string& Name(FileTreeNode& n) { return n.Name; }
    static bool& IsFile(FileTreeNode& n) { return n.IsFile; }
    static auto& Children(FileTreeNode& n) { return n.Children; }
    static const std::string& FullPath(FileTreeNode& n) { return n.FullPath(); }
    // Returns a copy, so clearing the reader later does not change these paths; a reader with
    // nothing loaded gives an empty list.
    static std::vector<std::string> Paths(const FileListFile& reader) {
        const auto& content = reader.Content();
        return content ? content->List : std::vector<std::string>();
    }
};

// The folders and files of a file list, answered without touching the disk.
class FileTree : public filetreesearch::Tree<GameFileTreeAccess, FileTreeNode, FileListFile> {};
