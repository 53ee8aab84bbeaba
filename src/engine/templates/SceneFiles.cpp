/*
 * Turns scene JSON into registered scenes. Every entry point ends in RegisterDoc, which checks the
 * document and parses all its roots before it registers a loader, so a bad document throws before
 * it reaches Scenes. Loading a scene later only builds live objects from the nodes parsed here.
 */
#include "engine/templates/SceneFiles.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/assets/DataFile.h"
#include "engine/objects/Scenes.h"
#include "engine/runtime/App.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

namespace {

void RegisterDoc(const std::string& name, const Json& doc, const std::string& file) {
    datafile::RequireFormat(doc, "engine-scene", 1, file);
    for (auto& [k, v] : doc.items()) {
        if (k != "format" && k != "version" && k != "roots") throw DataFormatError(file + ": unknown key \"" + k + "\"");
    }
    auto roots = std::make_shared<std::vector<TemplateNode>>();
    if (auto it = doc.find("roots"); it != doc.end()) {
        if (!it->is_array()) throw DataFormatError(file + ": roots: expected an array");
        for (const auto& node : *it) roots->push_back(TemplateReader::ReadRootNode(node, file));
    }
    // The lambda shares ownership of the parsed nodes, so they outlive this call and each load
    // builds from the same list without reading the file again.
    Scenes::Register(name, [roots] {
        for (const auto& node : *roots) BuildFromNode(node);
    });
}

}  // namespace

void SceneFiles::Register(const std::string& name, const std::string& file) {
    RegisterDoc(name, datafile::ReadFile(file, std::filesystem::path(file).filename().string()),
                std::filesystem::path(file).filename().string());
}

void SceneFiles::RegisterText(const std::string& name, const std::string& text) {
    const std::string file = name + ".scene.json";
    RegisterDoc(name, datafile::Parse(text, file), file);
}

std::vector<std::string> SceneFiles::RegisterFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = folder.empty() ? fs::path(App::DataPath()) / "Scenes" : fs::path(folder);
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return names;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        const std::string f = entry.path().filename().string();
        const std::string suffix = ".scene.json";
        // The strict size test leaves out a file called just ".scene.json", whose scene name would
        // be empty.
        if (entry.is_regular_file() && !entry.is_symlink() && f.size() > suffix.size() &&
            f.compare(f.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the registration order and the
    // returned names repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string fname = f.filename().string();
        std::string name = fname.substr(0, fname.size() - std::string(".scene.json").size());
        // A broken file throws out of the loop: scenes earlier in the order stay registered, later
        // ones are not reached.
        Register(name, f.string());
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
