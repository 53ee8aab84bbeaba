// datagen: writes the game data files (*.pb) from sample files in protocol-buffer text format.
//
//     datagen SAMPLES_DIR OUT_DIR
//
// Every known data file whose sample (<name>.txtpb) is in SAMPLES_DIR is parsed with the generated
// descriptors and written to OUT_DIR/<name>.pb; the files are the client's default data set when OUT_DIR
// is the streaming-assets Datas folder. Exit status 0 when every sample was written, 1 otherwise.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include "config/GameDataMessages.h"

namespace {

namespace fs = std::filesystem;

// Text-format errors, with the sample's name and position.
class SampleErrors : public google::protobuf::io::ErrorCollector {
public:
    explicit SampleErrors(std::string file) : file_(std::move(file)) {}
    void AddError(int line, int column, const std::string& message) override {
        std::cerr << file_ << ":" << line + 1 << ":" << column + 1 << ": " << message << "\n";
    }
    void AddWarning(int line, int column, const std::string& message) override {
        std::cerr << file_ << ":" << line + 1 << ":" << column + 1 << ": warning: " << message << "\n";
    }

private:
    std::string file_;
};

bool WriteSample(const fs::path& sample, const GameDataFile& file, const fs::path& out) {
    // The generated pool holds the schema once its file is linked in; naming one class keeps it linked.
    const google::protobuf::DescriptorPool* pool = gamedata::MiscGameData::descriptor()->file()->pool();
    const google::protobuf::Descriptor* type = pool->FindMessageTypeByName(file.message);
    if (type == nullptr) {
        std::cerr << "datagen: no message type " << file.message << "\n";
        return false;
    }
    std::ifstream in(sample, std::ios::binary);
    if (!in) {
        std::cerr << "datagen: cannot read " << sample << "\n";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<google::protobuf::Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    SampleErrors errors(sample.string());
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    if (!parser.ParseFromString(text, message.get())) {
        std::cerr << "datagen: " << sample << " is not a valid " << file.message << "\n";
        return false;
    }
    std::string bytes;
    if (!message->SerializeToString(&bytes)) {
        std::cerr << "datagen: cannot encode " << sample << "\n";
        return false;
    }
    const fs::path target = out / (std::string(file.name) + ".pb");
    std::ofstream o(target, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    o.close();
    if (!o) {
        std::cerr << "datagen: cannot write " << target << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: datagen SAMPLES_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path samples = argv[1];
    const fs::path out = argv[2];
    std::error_code error;
    if (!fs::is_directory(samples, error)) {
        std::cerr << "datagen: " << samples << " is not a folder\n";
        return 1;
    }
    fs::create_directories(out, error);
    if (error) {
        std::cerr << "datagen: cannot make " << out << ": " << error.message() << "\n";
        return 1;
    }
    std::set<std::string> known;
    bool ok = true;
    int written = 0;
    for (const GameDataFile& file : kGameDataFiles) {
        known.insert(std::string(file.name) + ".txtpb");
        const fs::path sample = samples / (std::string(file.name) + ".txtpb");
        if (!fs::exists(sample, error)) continue;
        if (WriteSample(sample, file, out)) {
            ++written;
        } else {
            ok = false;
        }
    }
    // A sample that names no data file is a typo: refuse it rather than ship without it.
    for (const auto& entry : fs::directory_iterator(samples, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txtpb" && known.count(name) == 0) {
            std::cerr << "datagen: " << entry.path() << " names no data file\n";
            ok = false;
        }
    }
    std::cout << "datagen: wrote " << written << " data files to " << out.string() << "\n";
    return ok ? 0 : 1;
}
