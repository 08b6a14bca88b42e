// Replays a fuzz target's corpus through the ordinary build: every input must be refused with
// an error or read cleanly; a crash ends the run, after the name of the input that caused it.
//
//   quillomark-fuzz-replay <target> <corpus folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzTargets.h"

namespace {

std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <target> <corpus folder>\n", argv[0]);
        return 2;
    }
    const FuzzTargetEntry* target = FindFuzzTarget(argv[1]);
    if (!target) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", argv[1]);
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(argv[2], error)) {
        std::fprintf(stderr, "no corpus folder %s\n", argv[2]);
        return 2;
    }
    const std::vector<std::filesystem::path> files = CorpusFiles(argv[2]);
    if (files.empty()) {
        std::fprintf(stderr, "the corpus folder %s is empty\n", argv[2]);
        return 2;
    }
    FuzzEnvironment::Init();
    for (const std::filesystem::path& file : files) {
        std::fprintf(stderr, "%s\n", file.filename().c_str());
        std::fflush(stderr);
        const std::vector<uint8_t> bytes = ReadAll(file);
        target->run(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs of %s replayed\n", files.size(), target->name);
    return 0;
}
