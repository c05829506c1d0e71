// The ranges and counters a saved state is checked against.
#include <string>
#include <variant>

#include "saveload/gbk_text.h"
#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "saveload/save_plan.h"

namespace ink::save {

// Gives the fault's wording when the cell's value falls outside the range and nothing otherwise;
// an empty Value always passes and a text Value is measured like a string.
std::optional<std::string> OutOfRange(const Cell& cell, const VarRange& range) {
    auto number = [&](double x) -> std::optional<std::string> {
        if (!range.holds(x)) return std::string("数字超出了范围");
        return std::nullopt;
    };
    auto text = [&](const std::string& t) -> std::optional<std::string> {
        if (CharCount(t) > range.maxChars) return std::string("文字太长了");
        return std::nullopt;
    };
    return std::visit(
        [&](auto* p) -> std::optional<std::string> {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return text(*p);
            } else if constexpr (std::is_same_v<T, Value>) {
                if (p->isEmpty()) return std::nullopt;
                if (p->isText()) return text(p->text());
                return number(p->number());
            } else if constexpr (std::is_same_v<T, Currency>) {
                return number(p->toDouble());
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                // Whole cells go through holdsWhole rather than a double, so int64 values beyond
                // 2^53 are compared exactly.
                if (!range.holdsWhole(*p)) return std::string("数字超出了范围");
                return std::nullopt;
            } else {
                return number(static_cast<double>(*p));
            }
        },
        cell);
}

// Checks every element up to each saved variable's bounds, not only those a file's counts reach;
// each fault is named like "Name(3, 0)", with (0, 0) for a scalar.
std::vector<std::string> RangeProblems(const GameState& cs) {
    GameState& s = const_cast<GameState&>(cs); // the cells are only read
    std::vector<std::string> out;
    for (const VarRef& v : StateVars()) {
        if (!v.saved) continue;
        for (int i = 0; i <= (v.dims >= 1 ? v.hi1 : 0); ++i)
            for (int j = 0; j <= (v.dims == 2 ? v.hi2 : 0); ++j)
                if (OutOfRange(v.cell(s, i, j), v.range))
                    out.push_back(std::string(v.name) + "(" + std::to_string(i) + ", " + std::to_string(j) +
                                  ")");
    }
    return out;
}

// Stops at the first counter outside 0..capacity and returns its cell's place, which RefusalOf
// turns into a line of the file.
std::optional<ItemFault> CheckCounters(const GameState& cs) {
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    for (const CounterLimit& c : CounterLimits()) {
        const Cell cell = vars[static_cast<std::size_t>(c.var)].cell(s, 0, 0);
        // countOf gives 0 for a float, double, text or Currency cell, so such a counter always
        // passes.
        const int64_t v = countOf(cell);
        if (v < 0 || v > c.capacity) return ItemFault{PlaceOfCell(cell), "计数超出了范围"};
    }
    return std::nullopt;
}

} // namespace ink::save
