// tablegen: writes the table files t_<name>.bytes of a sample set.
//
//     tablegen SAMPLES_DIR OUT_DIR
//
// Every SAMPLES_DIR/<table>.json becomes OUT_DIR/<table>.bytes (zlib-compressed), written cell by cell
// through the row class's column list. An unknown table or column, or a value of the wrong type, fails
// the run with a message naming the file and the column; nothing is written for that file.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ByteBufferUtil.h"
#include "config/TableSampleSet.h"

namespace fs = std::filesystem;

namespace {

bool WriteTable(const fs::path& file, const fs::path& outDir) {
    const std::string table = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "tablegen: " << file.string() << ": cannot read\n";
        return false;
    }
    try {
        const nlohmann::json sample = nlohmann::json::parse(in);
        const std::vector<std::uint8_t> inflated = TableSampleSet::Build(table, sample, file.string());
        const std::vector<std::uint8_t> compressed = ByteBufferUtil::Compress(inflated);
        const fs::path target = outDir / (table + ".bytes");
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
        if (!out) {
            std::cerr << "tablegen: " << target.string() << ": cannot write\n";
            return false;
        }
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "tablegen: " << file.string() << ": invalid JSON: " << e.what() << "\n";
        return false;
    } catch (const std::exception& e) {
        std::cerr << "tablegen: " << e.what() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tablegen SAMPLES_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path samples = argv[1];
    const fs::path outDir = argv[2];
    std::error_code ec;
    if (!fs::is_directory(samples, ec)) {
        std::cerr << "tablegen: " << samples.string() << ": not a folder\n";
        return 2;
    }
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "tablegen: " << outDir.string() << ": " << ec.message() << "\n";
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(samples)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const fs::path& file : files) ok = WriteTable(file, outDir) && ok;
    return ok ? 0 : 1;
}
