// The loader under libFuzzer: any bytes either fail to read with a message, or read into a state
// whose every value lies within its range and that saves to a file which reads back the same. The
// reader's quick way through the plain items and the item-by-item reading agree on every input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "saveload/save_file.h"
#include "state/game_state.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "load fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ink;
    static GameState* const s = new GameState;
    if (size > save::kLargestSaveFile) return 0;
    ResetGameState(*s);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto fault = save::DecodeSaveFile(bytes, *s);
    static GameState* const itemByItem = new GameState;
    ResetGameState(*itemByItem);
    const auto slow = save::DecodeSaveFileItemByItem(bytes, *itemByItem);
    if (fault.value_or("") != slow.value_or("") || fault.has_value() != slow.has_value())
        fail("the two ways of reading disagree", fault.value_or("taken") + " / " + slow.value_or("taken"));
    if (!fault && save::EncodeSaveFile(*s).bytes != save::EncodeSaveFile(*itemByItem).bytes)
        fail("the two ways of reading give different states", "");
    if (!fault) fault = save::CheckCounters(*s);
    if (fault) {
        if (fault->empty()) fail("a refusal without a message", "");
        return 0;
    }
    const auto problems = save::RangeProblems(*s);
    if (!problems.empty()) fail("accepted a value out of range", problems.front());
    // What was accepted saves, and the saved file reads back to the same file.
    const auto first = save::EncodeSaveFile(*s);
    if (!first.problem.empty()) fail("accepted a file that cannot be saved again", first.problem);
    static GameState* const again = new GameState;
    ResetGameState(*again);
    if (auto f = save::DecodeSaveFile(first.bytes, *again)) fail("its own save does not read", *f);
    if (save::EncodeSaveFile(*again).bytes != first.bytes) fail("its own save reads back differently", "");
    return 0;
}
