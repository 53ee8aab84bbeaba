#pragma once

// Shared by the ui tests: the repository's stand-in resources, a language table made row by row, and the
// set-up every UI test starts from.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "config/BeanExcel.h"
#include "config/Language_UIContainer.h"
#include "config/SrcFactory.h"
#include "config/TableCells.h"
#include "engine/assets/AssetCatalog.h"
#include "foundation/ByteBuffer.h"
#include "support/hooks/RecordingUiHooks.h"
#include "ui/UiSetup.h"

namespace uitest {

// data/Resources of this checkout (this file is tests/support/ui/ below its root): the stand-in templates
// the client ships with.
inline std::string RepoResources() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "data" / "Resources")
        .lexically_normal()
        .string();
}

// Points the catalogue at the shipped resources and registers the framework's types. The framework's hooks
// on the later layers that the test has not filled stand in by their recording doubles.
inline void UseRepoResources() {
    engine::AssetCatalog::Current().SetFolder(RepoResources());
    RegisterUiFrameworkTypes();
    FillEmptyUiSlotsWithRecordingHooks();
}

// One language_UI row; columns not given stay absent.
struct LangRow {
    std::string key{};
    std::string cn{};
    std::string en{};
    std::string thailand{};
    std::string ita{};
    std::string tc{};
    std::string fr{};
};

inline std::shared_ptr<Language_UIBean> MakeRow(const LangRow& r) {
    auto row = std::make_shared<Language_UIBean>();
    row->SetKey(r.key);
    row->SetCn(r.cn);
    row->SetEn(r.en);
    row->SetThailand(r.thailand);
    row->SetIta(r.ita);
    row->SetTc(r.tc);
    row->SetFr(r.fr);
    return row;
}

// The inflated bytes of a language_UI file holding `rows` in order, read back by the table's own reader
// into SrcFactory::t_language_ui, as the table loader does.
inline std::shared_ptr<Language_UIContainer> LoadLanguageTable(const std::vector<LangRow>& rows) {
    ByteBuffer buffer(256);
    BeanExcel::WriteInt(buffer, 1);
    BeanExcel::WriteInt(buffer, static_cast<std::int32_t>(rows.size()));
    for (const auto& r : rows) {
        auto row = MakeRow(r);
        tablecells::WriteColumns(*row, buffer);
    }
    buffer.Flip();
    auto table = std::make_shared<Language_UIContainer>();
    table->ReadBuff(buffer);
    SrcFactory::t_language_ui = table;
    // The texts are read in the language the app's hook answers: the test's double unless it set one.
    FillEmptyUiSlotsWithRecordingHooks();
    return table;
}

}  // namespace uitest
