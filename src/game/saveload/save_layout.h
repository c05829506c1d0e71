#pragma once
// The save file's layout: its 97 line groups, written once as a table over the state's variables.
// The writer and the reader both walk this table, so they cannot disagree on the order.
#include <string>
#include <variant>
#include <vector>

#include "state/game_state.h"

namespace ink::save {

// One element of a variable: a pointer to the typed cell in a state.
using Cell = std::variant<int32_t*, int64_t*, float*, double*, std::string*, Value*, Currency*>;

// A variable of the state list as the save file reaches it.
struct VarRef {
    const char* name;
    int dims;     // 0 scalar, 1 or 2
    int hi1, hi2; // upper bounds
    bool saved;
    // The element (i, j); unused indexes are 0. The indexes must lie within the bounds.
    Cell (*cell)(GameState&, int i, int j);
    // The values its items may hold; the reader refuses a file with an item outside.
    VarRange range;
};

// Every variable of the state list, in declaration order.
const std::vector<VarRef>& StateVars();

enum class LoopKind {
    Once,         // one line
    Fixed,        // passes 0..fixed-1
    Count,        // passes 0..count-1, the count read just before
    CountThrough, // passes 0..count (the vote table's extra row)
};

// A line of a group: its items, and an inner loop that repeats it (0 = none).
struct Line {
    std::vector<int> vars; // indexes into StateVars()
    int inner = 0;
};

// A group, or several groups sharing one loop (each line of a pass belongs to one of them).
struct Group {
    int first, last; // group numbers
    LoopKind loop;
    int fixed = 0;     // passes of a Fixed loop
    int countVar = -1; // the count item of a Count or CountThrough loop
    int capacity = 0;  // most passes the arrays of the loop hold
    std::vector<Line> lines;
};

// The 97 groups in file order.
const std::vector<Group>& SaveLayout();

// Names in the layout that are not in the state list, items whose dimensions do not match their
// loops, and loops that would go past an array: empty when the table is sound.
std::vector<std::string> LayoutProblems();

// Counters the game indexes its tables with but no loop of the file checks; after a load each must
// lie in 0..capacity.
struct CounterLimit {
    int var;
    int capacity;
};
const std::vector<CounterLimit>& CounterLimits();

} // namespace ink::save
