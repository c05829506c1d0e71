// Runs the loader's fuzz target over every file of the folders given, with the normal compiler:
// the seed corpus and the reproducers of faults once found stay ordinary regression tests. The files
// of a folder given after --own are the game's own saves: each must also save again to its very bytes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "saveload/save_file.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    int files = 0, changed = 0;
    bool own = false;
    auto state = std::make_unique<ink::GameState>();
    for (int a = 1; a < argc; ++a) {
        if (std::string_view(argv[a]) == "--own") {
            own = true;
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[a])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++files;
            if (!own) continue;
            ink::ResetGameState(*state);
            if (ink::save::DecodeSaveFile(bytes, *state) ||
                ink::save::EncodeSaveFile(*state).bytes != bytes) {
                std::printf("%s does not save again to the same bytes\n", entry.path().c_str());
                ++changed;
            }
        }
        own = false;
    }
    std::printf("%d files loaded\n", files);
    return files > 0 && changed == 0 ? 0 : 1;
}
