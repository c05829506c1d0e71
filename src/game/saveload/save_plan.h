#pragma once
// What the save file's writer, reader and copy share: the layout worked out as places in a state,
// and the block of volumes beyond the layout. Used only inside saveload.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "saveload/save_layout.h"
#include "state/game_state.h"

namespace ink::save {

inline constexpr std::size_t kShortLine = 32;
inline constexpr int kRunLines = 16;

// The layout's items as places in a state: the distance from the state's start to an item's first
// element (pass 0, inner index 0), and how far the item moves with each pass and each inner index.
// Every state has its variables at the same distances, so the places are worked out once, and the
// writer, the reader and the copy reach an item without looking its cell up.
struct PlannedItem {
    int var = 0;
    std::size_t kind = 0; // the Cell alternative
    std::ptrdiff_t first = 0;
    std::ptrdiff_t perPass = 0;
    std::ptrdiff_t perInner = 0;
    // A line that does not walk the last index of the item's array: its cell is looked up each time.
    bool lookedUp = false;
    const VarRange* range = nullptr;
    bool isCount = false;
};
struct PlannedLine {
    std::vector<PlannedItem> items;
    int inner = 1; // passes of the line's inner loop, at least one
    // The line as the writer gives it when every item holds what a reset leaves ("0,,\"\"\r\n" for a
    // number, a value and a text), the form of most lines of a file; empty for a line with a cell
    // looked up anew. `resetReads`: every item's range holds the reset's value, so that a reader may
    // take the whole line at once.
    std::string resetForm;
    bool resetReads = false;
    // The same padded with zeros, when it is short.
    std::array<char, kShortLine> resetShort{};
    // The reset form kRunLines times over, to compare a run of such lines at once.
    std::string resetRun;
};
using PlannedGroup = std::vector<PlannedLine>; // the lines of one group of SaveLayout()

template <class F> [[gnu::always_inline]] inline decltype(auto) WithTyped(std::size_t kind, char* at, F&& f) {
    switch (kind) {
    case 0:
        return f(reinterpret_cast<int32_t*>(at));
    case 1:
        return f(reinterpret_cast<int64_t*>(at));
    case 2:
        return f(reinterpret_cast<float*>(at));
    case 3:
        return f(reinterpret_cast<double*>(at));
    case 4:
        return f(reinterpret_cast<std::string*>(at));
    case 5:
        return f(reinterpret_cast<Value*>(at));
    default:
        return f(reinterpret_cast<Currency*>(at));
    }
}

inline constexpr std::size_t kTextKind = 4;  // std::string
inline constexpr std::size_t kValueKind = 5; // Value

// The plan of the layout, worked out from the state's places on the first call.
const std::vector<PlannedGroup>& PlanOf(GameState& s);

// Where an item lies in the state at `base` in a pass and at an inner index.
inline char* PlaceOf(char* base, const PlannedItem& item, int64_t pass, int j) {
    return base + item.first + item.perPass * pass + item.perInner * j;
}

// Asks the memory for the line's elements of the next pass. A pass moves to the next row of a table,
// most often a page away, where the processor's own look-ahead does not reach; asked a pass ahead,
// the rows are in the cache when their pass comes.
template <int ForWriting>
inline void AskForNextPass(const char* base, const PlannedLine& line, int64_t pass) {
    for (const PlannedItem& item : line.items) {
        if (item.perPass == 0 || item.lookedUp) continue;
        const char* from = base + item.first + item.perPass * (pass + 1);
        const char* to = from + std::max<std::ptrdiff_t>(item.perInner * line.inner, 1);
        for (const char* at = from; at < to; at += 64) __builtin_prefetch(at, ForWriting, 3);
    }
}

// The cell of an item the plan does not place: looked up as the layout's loops index it.
inline Cell LookedUp(GameState& s, const Group& g, const PlannedItem& item, int64_t pass, int j) {
    const VarRef& v = StateVars()[static_cast<std::size_t>(item.var)];
    return g.loop == LoopKind::Once ? v.cell(s, j, 0) : v.cell(s, static_cast<int>(pass), j);
}

// The place in a state that a cell names.
inline const void* PlaceOfCell(const Cell& c) {
    return std::visit([](auto* p) -> const void* { return p; }, c);
}

inline int64_t countOf(const Cell& c) {
    if (auto p = std::get_if<int32_t*>(&c)) return **p;
    if (auto p = std::get_if<int64_t*>(&c)) return **p;
    if (auto p = std::get_if<Value*>(&c)) return (*p)->whole();
    return 0;
}

// Passes of a group's loop for a count, or -1 when the count does not fit the loop's arrays.
inline int64_t passesFor(const Group& g, int64_t count) {
    switch (g.loop) {
    case LoopKind::Once:
        return 1;
    case LoopKind::Fixed:
        return g.fixed;
    case LoopKind::Count:
        return count < 0 || count > g.capacity ? -1 : count;
    case LoopKind::CountThrough:
        return count < 0 || count + 1 > g.capacity ? -1 : count + 1;
    }
    return -1;
}

// ---- The volumes beyond the layout ----
// The layout keeps volume and installment entries 0..200 of each comic. The entries above 200 that
// are in use follow the last group as a block: a line with the block's tag and its number of entries,
// then one line per entry (comic, entry, and its six columns). A file with a comic of more than 201
// volumes always has the block, with no entries if none is in use; a file without such a comic may
// leave it out, as files of the layout alone do.

inline constexpr const char* kVolumesTag = "VolumesBeyond200";
inline constexpr int kFirstEntryBeyond = 201;

inline int ComicsInFile(const GameState& s) {
    return std::clamp(s.ComicCount, 0, static_cast<int>(s.ComicTitle.size()));
}

// Whether a comic in the file has volumes beyond the layout, so that the file must have the block.
inline bool NeedsVolumesBlock(const GameState& s) {
    const int comics = ComicsInFile(s);
    for (int c = 0; c < comics; ++c)
        if (s.ComicVolumeCount[c] > kFirstEntryBeyond) return true;
    return false;
}

} // namespace ink::save
