/*
 * Works out once where each item of SaveLayout() lies inside a GameState, so the writer, the
 * reader and the copy can reach items by pointer arithmetic instead of calling each variable's
 * cell function. For each line of each group it records an item's Cell alternative, the byte
 * distance to its element (0, 0), and its strides per pass and per inner index, or marks it for
 * lookup when no fixed stride is worked out. It also builds the text a line gives when every item
 * holds a reset value, so a reader can compare and skip whole runs of such lines.
 */
#include "saveload/save_plan.h"

#include <variant>

namespace ink::save {

namespace {

// Whether the item's range holds what a reset leaves in its cell, as the reader checks it.
bool ResetInRange(const PlannedItem& item) {
    const VarRange& r = *item.range;
    // Kinds 0 and 1 are the whole-number cells; float, double and Currency fall to the default and
    // are checked as 0.0.
    switch (item.kind) {
    case 0:
    case 1:
        return r.holdsWhole(0);
    case kTextKind:
        return r.maxChars >= 0;
    case kValueKind:
        return true; // an empty value has no range to lie in
    default:
        return r.holds(0.0);
    }
}

// Byte distance from the state's start to the cell; it only makes sense for a cell that lies
// inside `s`.
std::ptrdiff_t DistanceInto(GameState& s, const Cell& c) {
    return std::visit([&s](auto* p) { return reinterpret_cast<char*>(p) - reinterpret_cast<char*>(&s); }, c);
}

} // namespace

const std::vector<PlannedGroup>& PlanOf(GameState& s) {
    // Built from the first caller's state and kept in a function static, so every later call
    // returns this same plan whatever state it passes.
    static const std::vector<PlannedGroup> plan = [&s] {
        const auto& vars = StateVars();
        // Variables that serve as some group's loop count, so the reader words their faults as
        // counts.
        std::vector<bool> isCount(vars.size(), false);
        for (const Group& g : SaveLayout())
            if (g.countVar >= 0) isCount[static_cast<std::size_t>(g.countVar)] = true;
        std::vector<PlannedGroup> groups;
        for (const Group& g : SaveLayout()) {
            PlannedGroup& planned = groups.emplace_back();
            for (const Line& line : g.lines) {
                PlannedLine& pl = planned.emplace_back();
                pl.inner = line.inner > 0 ? line.inner : 1;
                for (int k : line.vars) {
                    const VarRef& v = vars[static_cast<std::size_t>(k)];
                    PlannedItem item;
                    item.var = k;
                    item.range = &v.range;
                    item.isCount = isCount[static_cast<std::size_t>(k)];
                    const Cell first = v.cell(s, 0, 0);
                    item.kind = first.index();
                    item.first = DistanceInto(s, first);
                    // A pass moves along the first index; the inner loop along the last.
                    if (g.loop != LoopKind::Once && v.dims >= 1 && v.hi1 >= 1)
                        item.perPass = DistanceInto(s, v.cell(s, 1, 0)) - item.first;
                    // In a Once loop the inner index is the first index (LookedUp calls cell(s, j,
                    // 0)); in a looping group the pass takes the first index and the inner index
                    // the second.
                    const bool alongLast = (g.loop == LoopKind::Once && v.dims == 1) ||
                                           (g.loop != LoopKind::Once && v.dims == 2);
                    if (v.dims > 0 && (alongLast || pl.inner <= 1))
                        item.perInner =
                            std::visit([](auto* p) -> std::ptrdiff_t { return sizeof *p; }, first);
                    // Here the inner index walks an index this plan gives no stride for, so the
                    // cell is found through LookedUp on every pass.
                    item.lookedUp = v.dims > 0 && !alongLast && pl.inner > 1;
                    pl.items.push_back(item);
                }
                const bool placed =
                    !pl.items.empty() && std::none_of(pl.items.begin(), pl.items.end(),
                                                      [](const PlannedItem& item) { return item.lookedUp; });
                pl.resetReads = placed;
                for (const PlannedItem& item : pl.items) {
                    if (!placed) break;
                    if (&item != &pl.items.front()) pl.resetForm += ',';
                    // For an int, a Value and a text in that order this builds "0,,\"\"" before
                    // the line end is added.
                    pl.resetForm += item.kind == kTextKind ? "\"\"" : item.kind == kValueKind ? "" : "0";
                    // A range that refuses the reset value keeps the reader item by item on this
                    // line, so the refusal is still reported.
                    if (!ResetInRange(item)) pl.resetReads = false;
                }
                if (placed) pl.resetForm += "\r\n";
                // Longer forms leave resetShort all zeros, as does an empty form.
                if (pl.resetForm.size() <= kShortLine)
                    std::copy(pl.resetForm.begin(), pl.resetForm.end(), pl.resetShort.begin());
                for (int k = 0; k < kRunLines; ++k) pl.resetRun += pl.resetForm;
            }
        }
        return groups;
    }();
    return plan;
}

} // namespace ink::save
