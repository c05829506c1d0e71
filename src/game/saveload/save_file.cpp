#include "saveload/save_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "saveload/gbk_text.h"
#include "saveload/save_layout.h"

namespace ink::save {

namespace {

// ---- Writing ----

// The longest item that is a number, with its separator: a whole number of 64 bits, a shortest double
// with its exponent, or a currency amount.
constexpr std::size_t kNumberRoom = 32;

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The decimal digits of a number, as to_chars writes them; returns the end. Two digits at a time
// from the last, without a call: the file is mostly small numbers.
[[gnu::always_inline]] inline char* PutDigits(char* out, uint64_t v) {
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr uint64_t kPowers[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};
    // The number of digits from the number of bits: log10(2) is about 1233 / 4096.
    const int bits = 64 - __builtin_clzll(v);
    const int guess = (bits * 1233) >> 12;
    const int length = guess + 1 - (v < kPowers[guess] ? 1 : 0);
    char* p = out + length;
    while (v >= 100) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * v, 2);
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return out + length;
}

[[gnu::always_inline]] inline char* PutWhole(char* out, int64_t v) {
    if (v < 0) {
        *out++ = '-';
        return PutDigits(out, 0 - static_cast<uint64_t>(v));
    }
    return PutDigits(out, static_cast<uint64_t>(v));
}

// A number with a fraction, or beyond the whole numbers the file writes without a point.
template <class F> [[gnu::noinline]] char* PutFraction(char* out, F value) {
    if (!std::isfinite(value)) {
        // The file has no form for these; a finite stand-in keeps the file readable.
        *out = '0';
        return out + 1;
    }
    char* end = std::to_chars(out, out + (kNumberRoom - 1), value).ptr;
    for (char* p = out; p != end; ++p)
        if (*p == 'e') *p = 'E';
    return end;
}

// The shortest form that reads back to the same number; whole numbers below 10^15 without a point.
template <class F> char* PutShortest(char* out, F value) {
    // Below 10^15 a number is whole exactly when its truncation gives it back.
    if (std::fabs(static_cast<double>(value)) < 1e15) {
        const auto whole = static_cast<int64_t>(value);
        if (static_cast<F>(whole) == value) return PutWhole(out, whole);
    }
    return PutFraction(out, value);
}

[[gnu::always_inline]] inline char* PutCurrency(char* out, Currency c) {
    const bool negative = c.units < 0;
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(c.units) : static_cast<uint64_t>(c.units);
    if (negative) *out++ = '-';
    out = PutDigits(out, mag / Currency::kScale);
    uint64_t frac = mag % Currency::kScale;
    if (frac == 0) return out;
    char digits[4];
    for (int k = 3; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    int len = 4;
    while (len > 0 && digits[len - 1] == '0') --len;
    *out++ = '.';
    std::memcpy(out, digits, static_cast<std::size_t>(len));
    return out + len;
}

constexpr std::size_t kShortLine = 32;
constexpr int kRunLines = 16;

// The file's text, written straight into a buffer that grows only when an item might not fit. The
// buffer's size is its room; `used()` bytes of it hold the file.
class Writer {
  public:
    explicit Writer(std::string& buffer) : buf_(buffer) {
        if (buf_.size() < kFirstRoom) buf_.resize(kFirstRoom);
        cur_ = buf_.data();
        end_ = cur_ + buf_.size();
    }
    std::string problem;
    std::size_t used() const { return static_cast<std::size_t>(cur_ - buf_.data()); }

    // An item of a line, after a separator unless it is the line's first.
    template <class T> void item(const T& v, bool first) {
        need(kNumberRoom);
        char* out = cur_;
        *out = ',';
        out += first ? 0 : 1;
        cur_ = put(out, v);
    }
    // `n` lines `line` in a row; `run` is the line repeated.
    void lines(std::string_view line, std::string_view run, int n) {
        need(line.size() * static_cast<std::size_t>(n));
        const auto perRun = static_cast<int>(run.size() / line.size());
        for (; n >= perRun; n -= perRun) {
            std::memcpy(cur_, run.data(), run.size());
            cur_ += run.size();
        }
        std::memcpy(cur_, run.data(), line.size() * static_cast<std::size_t>(n));
        cur_ += line.size() * static_cast<std::size_t>(n);
    }
    // A line of at most kShortLine bytes, given padded to that length: copied whole, without a call.
    void shortLine(const std::array<char, kShortLine>& padded, std::size_t length) {
        need(kShortLine);
        std::memcpy(cur_, padded.data(), kShortLine);
        cur_ += length;
    }
    void endLine() {
        need(2);
        cur_[0] = '\r';
        cur_[1] = '\n';
        cur_ += 2;
    }

  private:
    // Room for a late game's file from the start, so that the text is seldom moved while it grows.
    static constexpr std::size_t kFirstRoom = 4u << 20;
    std::string& buf_;
    char* cur_;
    char* end_;
    GbkText gbk_;
    std::string scratch_;

    void need(std::size_t n) {
        if (static_cast<std::size_t>(end_ - cur_) < n) [[unlikely]]
            grow(n);
    }
    void grow(std::size_t n) {
        const std::size_t at = used();
        buf_.resize(std::max(2 * buf_.size(), at + n));
        cur_ = buf_.data() + at;
        end_ = buf_.data() + buf_.size();
    }

    static char* put(char* out, int32_t v) { return PutWhole(out, v); }
    static char* put(char* out, int64_t v) { return PutWhole(out, v); }
    static char* put(char* out, float v) { return PutShortest(out, v); }
    static char* put(char* out, double v) { return PutShortest(out, v); }
    static char* put(char* out, const Currency& v) { return PutCurrency(out, v); }
    char* put(char* out, const std::string& v) {
        cur_ = out;
        quoted(v);
        return cur_;
    }
    char* put(char* out, const Value& v) {
        if (v.isEmpty()) return out;
        if (v.isText()) return put(out, v.text());
        if (v.isWhole()) return PutWhole(out, v.whole());
        return PutShortest(out, v.number());
    }
    void quoted(const std::string& text) {
        std::string_view gbk = text;
        if (!IsAscii(text)) {
            if (!gbk_.encode(text, scratch_)) {
                if (problem.empty()) problem = "“" + text + "”中有存档文件无法保存的文字，请修改后再保存。";
                scratch_.clear();
            }
            gbk = scratch_;
        }
        // Every byte a doubled quote at worst, and the two quotes around.
        need(2 * gbk.size() + 2);
        *cur_++ = '"';
        // Quotes are doubled; the runs between them go in whole.
        for (;;) {
            const auto* q = static_cast<const char*>(std::memchr(gbk.data(), '"', gbk.size()));
            const std::size_t run = q ? static_cast<std::size_t>(q - gbk.data()) + 1 : gbk.size();
            std::memcpy(cur_, gbk.data(), run);
            cur_ += run;
            if (!q) break;
            *cur_++ = '"';
            gbk.remove_prefix(run);
        }
        *cur_++ = '"';
    }
};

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

constexpr std::size_t kTextKind = 4;  // std::string
constexpr std::size_t kValueKind = 5; // Value

// Whether the item's range holds what a reset leaves in its cell, as the reader checks it.
bool ResetInRange(const PlannedItem& item) {
    const VarRange& r = *item.range;
    switch (item.kind) {
    case 0:
    case 1:
        return static_cast<int64_t>(r.lo) <= 0 && static_cast<int64_t>(r.hi) >= 0;
    case kTextKind:
        return r.maxChars >= 0;
    case kValueKind:
        return true; // an empty value has no range to lie in
    default:
        return 0.0 >= r.lo && 0.0 <= r.hi;
    }
}

// What a reset leaves in `n` cells side by side.
template <class T> void ResetCells(T* p, int n) {
    std::fill_n(p, n, T{});
}

// Whether the cell holds what a reset leaves, in the sense that the writer gives it the same text:
// any zero for a number, the empty value, the empty text.
template <class T> bool HoldsReset(const T* p) {
    if constexpr (std::is_same_v<T, Value>)
        return p->isEmpty();
    else if constexpr (std::is_same_v<T, std::string>)
        return p->empty();
    else if constexpr (std::is_same_v<T, Currency>)
        return p->units == 0;
    else
        return *p == 0;
}

// How many of the `most` cells from `p` on (or, for a scalar, the one cell every time) hold what a
// reset leaves, before the first that does not.
template <class T> int ResetCount(const T* p, int most, bool scalar) {
    if (scalar) return HoldsReset(p) ? most : 0;
    int n = 0;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Currency>) {
        // Eight numbers at a time while their bytes are all zero (zero bytes are a reset number; a
        // -0.0 is too, and is left to the check one at a time).
        constexpr std::size_t kWords = 8 * sizeof(T) / 8;
        for (; n + 8 <= most; n += 8) {
            uint64_t any = 0;
            for (std::size_t k = 0; k < kWords; ++k) {
                uint64_t word;
                std::memcpy(&word, reinterpret_cast<const char*>(p + n) + 8 * k, 8);
                any |= word;
            }
            if (any != 0) break;
        }
    }
    while (n < most && HoldsReset(p + n)) ++n;
    return n;
}

std::ptrdiff_t DistanceInto(GameState& s, const Cell& c) {
    return std::visit([&s](auto* p) { return reinterpret_cast<char*>(p) - reinterpret_cast<char*>(&s); }, c);
}

const std::vector<PlannedGroup>& PlanOf(GameState& s) {
    static const std::vector<PlannedGroup> plan = [&s] {
        const auto& vars = StateVars();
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
                    const bool alongLast = (g.loop == LoopKind::Once && v.dims == 1) ||
                                           (g.loop != LoopKind::Once && v.dims == 2);
                    if (v.dims > 0 && (alongLast || pl.inner <= 1))
                        item.perInner =
                            std::visit([](auto* p) -> std::ptrdiff_t { return sizeof *p; }, first);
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
                    pl.resetForm += item.kind == kTextKind ? "\"\"" : item.kind == kValueKind ? "" : "0";
                    if (!ResetInRange(item)) pl.resetReads = false;
                }
                if (placed) pl.resetForm += "\r\n";
                if (pl.resetForm.size() <= kShortLine)
                    std::copy(pl.resetForm.begin(), pl.resetForm.end(), pl.resetShort.begin());
                for (int k = 0; k < kRunLines; ++k) pl.resetRun += pl.resetForm;
            }
        }
        return groups;
    }();
    return plan;
}

// Empties a run of numbers (zero bytes), writing only where it is not empty already.
template <class T> void ClearRun(T* p, std::size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr T kNone[501] = {};
    for (std::size_t at = 0; at < n; at += std::size(kNone)) {
        const std::size_t part = std::min(n - at, std::size(kNone));
        if (std::memcmp(p + at, kNone, part * sizeof(T)) != 0) std::fill_n(p + at, part, T{});
    }
}

// Where an item lies in the state at `base` in a pass and at an inner index.
char* PlaceOf(char* base, const PlannedItem& item, int64_t pass, int j) {
    return base + item.first + item.perPass * pass + item.perInner * j;
}

// Asks the memory for the line's elements of the next pass. A pass moves to the next row of a table,
// most often a page away, where the processor's own look-ahead does not reach; asked a pass ahead,
// the rows are in the cache when their pass comes.
template <int ForWriting> void AskForNextPass(const char* base, const PlannedLine& line, int64_t pass) {
    for (const PlannedItem& item : line.items) {
        if (item.perPass == 0 || item.lookedUp) continue;
        const char* from = base + item.first + item.perPass * (pass + 1);
        const char* to = from + std::max<std::ptrdiff_t>(item.perInner * line.inner, 1);
        for (const char* at = from; at < to; at += 64) __builtin_prefetch(at, ForWriting, 3);
    }
}

// The cell of an item the plan does not place: looked up as the layout's loops index it.
Cell LookedUp(GameState& s, const Group& g, const PlannedItem& item, int64_t pass, int j) {
    const VarRef& v = StateVars()[static_cast<std::size_t>(item.var)];
    return g.loop == LoopKind::Once ? v.cell(s, j, 0) : v.cell(s, static_cast<int>(pass), j);
}

int64_t countOf(const Cell& c) {
    if (auto p = std::get_if<int32_t*>(&c)) return **p;
    if (auto p = std::get_if<int64_t*>(&c)) return **p;
    if (auto p = std::get_if<Value*>(&c)) return (*p)->whole();
    return 0;
}

// Passes of a group's loop for a count, or -1 when the count does not fit the loop's arrays.
int64_t passesFor(const Group& g, int64_t count) {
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

// ---- Reading ----

struct Token {
    bool quoted = false;
    std::string_view raw; // an unquoted item without its surrounding spaces
    std::string bytes;    // a quoted item's text, quotes undoubled, still in GBK
};

// The forms in which the writer gives nearly every item, each directly followed by a separator or
// the end of the file: nothing, a whole number of at most 18 digits after an optional minus, or a
// text in quotes with no quote and no line break inside.
enum class Plain { None, Empty, Whole, Text };
struct PlainItem {
    Plain form = Plain::None;
    int64_t whole = 0;
    std::string_view text;     // still in GBK
    const char* end = nullptr; // where the item's separator is
};

class Tokenizer {
  public:
    explicit Tokenizer(std::string_view b) : pos_(b.data()), end_(b.data() + b.size()) {
        // The last byte that is no digit: a run of digits that starts before it ends at it at the latest.
        const char* q = end_;
        while (q != pos_ && isDigit(q[-1])) --q;
        lastNonDigit_ = q == pos_ ? pos_ : q - 1;
    }
    int line() const { return line_; }

    // False at the end of the file, or (with `broken`) at a text whose closing quote is missing.
    bool next(Token& t) {
        t.quoted = false;
        t.raw = {};
        t.bytes.clear();
        if (pos_ == end_) {
            if (!pendingEmpty_) return false;
            pendingEmpty_ = false;
            return true;
        }
        pendingEmpty_ = false;
        while (pos_ != end_ && (*pos_ == ' ' || *pos_ == '\t')) ++pos_;
        if (pos_ != end_ && *pos_ == '"') {
            t.quoted = true;
            ++pos_;
            for (;;) {
                if (pos_ == end_) return false;
                const char ch = *pos_;
                if (ch == '"') {
                    if (pos_ + 1 != end_ && pos_[1] == '"') {
                        t.bytes += '"';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                if (ch == '\n') ++line_;
                t.bytes += ch;
                ++pos_;
            }
            while (pos_ != end_ && !isSeparator(*pos_)) ++pos_;
        } else {
            const char* start = pos_;
            while (pos_ != end_ && !isSeparator(*pos_)) ++pos_;
            const char* end = pos_;
            while (end != start && (end[-1] == ' ' || end[-1] == '\t')) --end;
            t.raw = std::string_view(start, static_cast<std::size_t>(end - start));
        }
        passSeparator();
        return true;
    }

    // The next item when it is empty or a plain whole number (an empty item reads as 0); nothing is
    // consumed until take(). `end` is where its separator is.
    [[gnu::always_inline]] bool peekWhole(int64_t& whole, const char*& end) const {
        const char* p = pos_;
        if (p < lastNonDigit_) {
            // The digits end before the bytes do: no need to watch for the end while reading them.
            const bool negative = *p == '-';
            p += negative ? 1 : 0;
            const char* first = p;
            uint64_t v = 0;
            for (unsigned d; (d = static_cast<unsigned char>(*p) - 48u) < 10u; ++p) v = v * 10 + d;
            // Up to 18 digits; more go the long way.
            if (p - first > 18 || !isSeparator(*p) || (p == first && negative)) return false;
            whole = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
            end = p;
            return true;
        }
        if (p == end_) return false;
        const bool negative = *p == '-';
        p += negative ? 1 : 0;
        const char* first = p;
        // Up to 18 digits; a nineteenth is no separator, and goes the long way.
        const char* stop = end_ - p > 18 ? p + 18 : end_;
        uint64_t v = 0;
        while (p != stop && static_cast<unsigned char>(*p - '0') < 10u)
            v = v * 10 + static_cast<unsigned>(*p++ - '0');
        if (p != end_ && !isSeparator(*p)) return false;
        if (p == first && negative) return false;
        whole = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
        end = p;
        return true;
    }

    // The next item when it is in a plain form; nothing is consumed until take(). An item that next()
    // reads from the same bytes to the same token.
    [[gnu::always_inline]] PlainItem peek() const {
        PlainItem item;
        if (pos_ == end_) return item;
        if (*pos_ == '"') {
            const auto* q = static_cast<const char*>(
                std::memchr(pos_ + 1, '"', static_cast<std::size_t>(end_ - pos_ - 1)));
            if (!q) return item;
            // A doubled quote, or anything else between the text and its separator, is for next().
            if (q + 1 != end_ && !isSeparator(q[1])) return item;
            const std::string_view text(pos_ + 1, static_cast<std::size_t>(q - pos_ - 1));
            if (text.find('\n') != std::string_view::npos) return item;
            item.form = Plain::Text;
            item.text = text;
            item.end = q + 1;
            return item;
        }
        if (!peekWhole(item.whole, item.end)) return item;
        item.form = item.end == pos_ ? Plain::Empty : Plain::Whole;
        return item;
    }

    // Moves past as many whole lines `line` as follow, up to `most`, and returns their number: the
    // line's end "\r\n" is the only line break in it. `run` is the line repeated, to compare many at once.
    int takeLines(std::string_view line, std::string_view run, int most) {
        auto one = [&] {
            return static_cast<std::size_t>(end_ - pos_) >= line.size() &&
                   std::memcmp(pos_, line.data(), line.size()) == 0;
        };
        if (most == 0 || !one()) return 0;
        pos_ += line.size();
        int taken = 1;
        const auto perRun = static_cast<int>(run.size() / line.size());
        while (most - taken >= perRun && static_cast<std::size_t>(end_ - pos_) >= run.size() &&
               std::memcmp(pos_, run.data(), run.size()) == 0) {
            pos_ += run.size();
            taken += perRun;
        }
        while (taken < most && one()) {
            pos_ += line.size();
            ++taken;
        }
        line_ += taken;
        return taken;
    }

    // Moves past the item that a peek found, to `end` and its separator, as next() would.
    [[gnu::always_inline]] void take(const char* end) {
        pos_ = end;
        passSeparator();
    }

  private:
    static bool isSeparator(char c) {
        // ',' '\r' '\n'
        const auto u = static_cast<unsigned char>(c);
        return u <= ',' && ((1ull << u) & ((1ull << ',') | (1ull << '\r') | (1ull << '\n'))) != 0;
    }
    [[gnu::always_inline]] void passSeparator() {
        if (pos_ == end_) return;
        const char sep = *pos_++;
        if (sep == ',') {
            pendingEmpty_ = pos_ == end_;
        } else {
            if (sep == '\r' && pos_ != end_ && *pos_ == '\n') ++pos_;
            ++line_;
        }
    }
    static bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10u; }
    const char* pos_;
    const char* end_;
    const char* lastNonDigit_;
    int line_ = 1;
    bool pendingEmpty_ = false;
};

// A number in one of the file's forms: sign, digits with an optional point (".5" and "5." too),
// an optional exponent ("1.5E+16").
struct Number {
    bool whole = false;
    int64_t i = 0;
    double d = 0;
    float f = 0; // read as a float on its own, so a skill's shortest digits give back the same float
};

// The number spelled in a form from_chars takes: '+' dropped, a digit before a leading point, the
// exponent's letter as 'e'. Written into `buf` (at least s.size() + 2 long); returns its length, or 0
// when the text is no number.
std::size_t plainNumber(std::string_view s, char* buf, bool& point, bool& exponent) {
    std::size_t k = 0, n = 0;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-') buf[n++] = '-';
        ++k;
    }
    int digits = 0;
    point = false;
    exponent = false;
    for (; k < s.size() && (isDigit(s[k]) || s[k] == '.'); ++k) {
        if (s[k] == '.') {
            if (point) return 0;
            point = true;
            // from_chars wants a digit before the point.
            if (n == 0 || !isDigit(buf[n - 1])) buf[n++] = '0';
        } else {
            ++digits;
        }
        buf[n++] = s[k];
    }
    if (digits == 0) return 0;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e' || s[k] == 'D' || s[k] == 'd')) {
        exponent = true;
        buf[n++] = 'e';
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) buf[n++] = s[k++];
        int expDigits = 0;
        for (; k < s.size() && isDigit(s[k]); ++k, ++expDigits) buf[n++] = s[k];
        if (expDigits == 0) return 0;
    }
    if (k != s.size()) return 0;
    return n;
}

std::optional<Number> parseNumber(std::string_view s) {
    // Numbers in the file are short; a longer one (leading zeros) is spelled out on the heap.
    char small[64];
    std::string large;
    char* buf = small;
    if (s.size() + 2 > sizeof small) {
        large.resize(s.size() + 2);
        buf = large.data();
    }
    bool point = false, exponent = false;
    const std::size_t len = plainNumber(s, buf, point, exponent);
    if (len == 0) return std::nullopt;
    const char* end = buf + len;
    Number n;
    if (!point && !exponent) {
        auto r = std::from_chars(buf, end, n.i);
        if (r.ec == std::errc() && r.ptr == end) {
            n.whole = true;
            n.d = static_cast<double>(n.i);
            n.f = static_cast<float>(n.i);
            return n;
        }
    }
    auto r = std::from_chars(buf, end, n.d);
    if (r.ec != std::errc() || !std::isfinite(n.d)) return std::nullopt;
    if (std::from_chars(buf, end, n.f).ec != std::errc()) n.f = static_cast<float>(n.d);
    return n;
}

// Exactly, for a plain decimal of at most four fractional digits; else through a double.
std::optional<Currency> parseCurrency(std::string_view s) {
    auto n = parseNumber(s);
    if (!n) return std::nullopt;
    if (n->whole) {
        if (n->i > std::numeric_limits<int64_t>::max() / Currency::kScale ||
            n->i < std::numeric_limits<int64_t>::min() / Currency::kScale)
            return std::nullopt;
        return Currency::fromYen(n->i);
    }
    const auto point = s.find('.');
    const bool plain = s.find_first_of("EeDd") == std::string_view::npos;
    if (plain && point != std::string_view::npos && s.size() - point - 1 <= 4 && s.size() < 15) {
        // At most fourteen characters of digits, sign and point: no overflow below.
        std::size_t k = 0;
        const bool negative = k < point && s[k] == '-';
        if (k < point && (s[k] == '-' || s[k] == '+')) ++k;
        int64_t whole = 0;
        for (; k < point; ++k) whole = whole * 10 + (s[k] - '0');
        int64_t frac = 0;
        for (std::size_t f = 0; f < 4; ++f) {
            const std::size_t at = point + 1 + f;
            frac = frac * 10 + (at < s.size() ? s[at] - '0' : 0);
        }
        const int64_t units = whole * Currency::kScale + frac;
        return Currency{negative ? -units : units};
    }
    if (std::fabs(n->d) > 9e14) return std::nullopt;
    return Currency::fromDouble(n->d);
}

bool InRange(double x, const VarRange& r) {
    return x >= r.lo && x <= r.hi;
}

class Reader {
  public:
    // `plainForms`: the items in the writer's plain forms are read straight from the bytes; without
    // it every item goes through the tokenizer (the two give the same state and the same faults).
    Reader(std::string_view bytes, GameState& s, bool plainForms) : tok_(bytes), s_(s), plain_(plainForms) {}

    std::optional<std::string> run() {
        const auto& vars = StateVars();
        const auto& layout = SaveLayout();
        const auto& plan = PlanOf(s_);
        char* const base = reinterpret_cast<char*>(&s_);
        for (std::size_t gi = 0; gi < layout.size(); ++gi) {
            const Group& g = layout[gi];
            int64_t count = 0;
            if (g.countVar >= 0) count = countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s_, 0, 0));
            if (g.countVar >= 0 && count < 0) return fault("数量不正确");
            const int64_t passes = passesFor(g, count);
            if (passes < 0)
                return fault("数量超出了上限（最多" +
                             std::to_string(g.loop == LoopKind::CountThrough ? g.capacity - 1 : g.capacity) +
                             "）");
            for (int64_t p = 0; p < passes; ++p) {
                for (const PlannedLine& line : plan[gi]) {
                    if (p + 1 < passes) AskForNextPass<1>(base, line, p);
                    for (int j = 0; j < line.inner; ++j) {
                        // Lines of reset cells, as most lines of a file are, are taken at once, as
                        // many in a row as there are.
                        if (plain_ && line.resetReads) {
                            const int lines = tok_.takeLines(line.resetForm, line.resetRun, line.inner - j);
                            if (lines > 0) {
                                for (const PlannedItem& item : line.items)
                                    WithTyped(item.kind, PlaceOf(base, item, p, j), [&](auto* cell) {
                                        ResetCells(cell, item.perInner == 0 ? 1 : lines);
                                    });
                                j += lines - 1;
                                continue;
                            }
                        }
                        for (const PlannedItem& item : line.items) {
                            if (plain_ && !item.lookedUp &&
                                WithTyped(item.kind, PlaceOf(base, item, p, j),
                                          [&](auto* cell) { return readPlain(cell, item.range); }))
                                continue;
                            const Cell cell = item.lookedUp
                                                  ? LookedUp(s_, g, item, p, j)
                                                  : WithTyped(item.kind, PlaceOf(base, item, p, j),
                                                              [](auto* cell) -> Cell { return cell; });
                            if (auto f = readLongWay(cell, item.isCount, item.range)) return f;
                        }
                    }
                }
            }
        }
        return readVolumesBeyondLayout();
    }

  private:
    std::optional<std::string> readVolumesBeyondLayout();
    Tokenizer tok_;
    GameState& s_;
    const bool plain_;
    GbkText gbk_;
    Token t_;
    std::string text_;

    std::string fault(const std::string& what) const {
        return "存档文件已损坏，无法读取（第" + std::to_string(tok_.line()) + "行：" + what + "）。";
    }

    // The next item into the cell, checked against the range when one is given.
    // False, with the fault, when the item is refused.
    template <class T>
    [[gnu::always_inline]] bool read(T* p, bool isCount, const VarRange* range,
                                     std::optional<std::string>& f) {
        if (plain_ && readPlain(p, range)) return true;
        f = readLongWay(Cell(p), isCount, range);
        return !f;
    }

    // The next item through the tokenizer, checked against the range when one is given.
    [[gnu::noinline]] std::optional<std::string> readLongWay(const Cell& cell, bool isCount,
                                                             const VarRange* range) {
        if (auto f = readItem(cell, isCount)) return f;
        if (range)
            if (auto what = OutOfRange(cell, *range)) return fault(*what);
        return std::nullopt;
    }

    // Reads the next item into the cell when it is in a plain form and its value lies within the range
    // (when one is given); false, with nothing consumed, for readItem() to take the item the long way
    // (and to word its fault). The value is the one readItem() gives the same bytes.
    template <class T> [[gnu::always_inline]] bool readPlain(T* p, const VarRange* range) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Value>) {
            const PlainItem item = tok_.peek();
            if (item.form == Plain::None) return false;
            if constexpr (std::is_same_v<T, std::string>) {
                if (item.form == Plain::Whole) return false;
                if (!gbk_.decode(item.text, text_)) return false;
                if (range && CharCount(text_) > range->maxChars) return false;
                p->swap(text_);
            } else if (item.form == Plain::Empty) {
                p->clear();
            } else if (item.form == Plain::Whole) {
                if (range && !InRange(static_cast<double>(item.whole), *range)) return false;
                *p = Value(item.whole);
            } else {
                if (!gbk_.decode(item.text, text_)) return false;
                if (range && CharCount(text_) > range->maxChars) return false;
                *p = Value(text_);
            }
            tok_.take(item.end);
            return true;
        } else {
            // A number: an empty item reads as 0.
            int64_t w;
            const char* end;
            if (!tok_.peekWhole(w, end)) return false;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max()) return false;
                if (range && (w < static_cast<int64_t>(range->lo) || w > static_cast<int64_t>(range->hi)))
                    return false;
                *p = static_cast<T>(w);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                const T v = static_cast<T>(w);
                if (range && !InRange(static_cast<double>(v), *range)) return false;
                *p = v;
            } else {
                static_assert(std::is_same_v<T, Currency>);
                if (w > std::numeric_limits<int64_t>::max() / Currency::kScale ||
                    w < std::numeric_limits<int64_t>::min() / Currency::kScale)
                    return false;
                const Currency c = Currency::fromYen(w);
                // Up to 2^53 units the amount in yen is w exactly, without the division.
                constexpr int64_t kExactYen = (int64_t{1} << 53) / Currency::kScale;
                const double yen = w >= -kExactYen && w <= kExactYen ? static_cast<double>(w) : c.toDouble();
                if (range && !InRange(yen, *range)) return false;
                *p = c;
            }
            tok_.take(end);
            return true;
        }
    }

    std::optional<std::string> readItem(const Cell& cell, bool isCount) {
        const int lineBefore = tok_.line();
        if (!tok_.next(t_))
            return "存档文件已损坏，无法读取（文件在第" + std::to_string(lineBefore) + "行提前结束了）。";
        // Every text goes through the same code page, quoted or not.
        if (t_.quoted && !gbk_.decode(t_.bytes, text_)) return fault("有无法识别的文字");
        const char* const notNumber = isCount ? "数量不是数字" : "应是数字的地方不是数字";
        // The number an item spells, if any: a quoted text may spell one too.
        auto number = [&]() -> std::optional<Number> {
            if (t_.quoted) return parseNumber(text_);
            if (t_.raw.empty()) return Number{true, 0, 0.0, 0.0f};
            return parseNumber(t_.raw);
        };
        return std::visit(
            [&](auto* p) -> std::optional<std::string> {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (t_.quoted) {
                        *p = text_;
                    } else if (!gbk_.decode(t_.raw, *p)) {
                        return fault("有无法识别的文字");
                    }
                } else if constexpr (std::is_same_v<T, Value>) {
                    if (t_.quoted) {
                        *p = Value(text_);
                    } else if (t_.raw.empty()) {
                        p->clear();
                    } else {
                        auto n = parseNumber(t_.raw);
                        if (!n) return fault(notNumber);
                        *p = n->whole ? Value(n->i) : Value(n->d);
                    }
                } else if constexpr (std::is_same_v<T, Currency>) {
                    if (!t_.quoted && t_.raw.empty()) {
                        *p = Currency{};
                    } else {
                        auto c = parseCurrency(t_.quoted ? std::string_view(text_) : t_.raw);
                        if (!c) return fault(notNumber);
                        *p = *c;
                    }
                } else if constexpr (std::is_same_v<T, float>) {
                    auto n = number();
                    if (!n) return fault(notNumber);
                    *p = n->f;
                } else if constexpr (std::is_same_v<T, double>) {
                    auto n = number();
                    if (!n) return fault(notNumber);
                    *p = n->d;
                } else {
                    auto n = number();
                    if (!n) return fault(notNumber);
                    int64_t w = n->i;
                    if (!n->whole) {
                        // A fractional number where a whole one belongs rounds as the game's
                        // integer conversion does (half to even).
                        const double r = std::nearbyint(n->d);
                        if (!(r >= -9.2e18 && r <= 9.2e18)) return fault("数字超出了范围");
                        w = static_cast<int64_t>(r);
                    }
                    if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max())
                        return fault("数字超出了范围");
                    *p = static_cast<T>(w);
                }
                return std::nullopt;
            },
            cell);
    }
};

// ---- The volumes beyond the layout ----
// The layout keeps volume and installment entries 0..200 of each comic. The entries above 200 that
// are in use follow the last group as an optional block: a line with the block's tag and its number
// of entries, then one line per entry (comic, entry, and its six columns). A reader that knows only
// the layout stops before it; a file without it reads as before.

constexpr const char* kVolumesTag = "VolumesBeyond200";
// The six columns of an entry, in the block's order.
constexpr const char* kBlockColumns[] = {"ComicInstallmentVolume", "VolumePopularity", "VolumeMillionShown",
                                         "VolumeCopiesSold",       "VolumePrice",      "VolumeStock"};

const std::array<const VarRef*, 6>& BlockColumns() {
    static const std::array<const VarRef*, 6> columns = [] {
        std::array<const VarRef*, 6> found{};
        for (std::size_t k = 0; k < found.size(); ++k)
            for (const VarRef& v : StateVars())
                if (std::string_view(kBlockColumns[k]) == v.name) found[k] = &v;
        for (const VarRef* v : found)
            if (!v) std::abort(); // a column that the state list does not hold
        return found;
    }();
    return columns;
}
constexpr int kFirstEntryBeyond = 201;

bool EntryInUse(const GameState& s, int c, int i) {
    return s.ComicInstallmentVolume[c][i] != 0 || s.VolumePopularity[c][i] != 0 ||
           s.VolumeMillionShown[c][i] != 0 || s.VolumeCopiesSold[c][i] != 0 ||
           s.VolumePrice[c][i].units != 0 || s.VolumeStock[c][i] != 0;
}

int ComicsInFile(const GameState& s) {
    return std::clamp(s.ComicCount, 0, static_cast<int>(s.ComicTitle.size()));
}

// Whether every byte of the comic's entries above 200 is zero, in all six columns: then none is in
// use (the converse need not hold: a -0.0 is not in use), and the entries need no closer look.
bool NoBytesBeyondLayout(const GameState& s, int c) {
    auto zero = [&](const auto& rows) {
        const auto* from = reinterpret_cast<const unsigned char*>(rows[c].data() + kFirstEntryBeyond);
        const auto* to = reinterpret_cast<const unsigned char*>(rows[c].data() + rows[c].size());
        unsigned char any = 0;
        for (; from != to; ++from) any |= *from;
        return any == 0;
    };
    return zero(s.ComicInstallmentVolume) && zero(s.VolumePopularity) && zero(s.VolumeMillionShown) &&
           zero(s.VolumeCopiesSold) && zero(s.VolumePrice) && zero(s.VolumeStock);
}

void WriteVolumesBeyondLayout(const GameState& s, Writer& w) {
    const int comics = ComicsInFile(s);
    const int entries = static_cast<int>(s.VolumePopularity[0].size());
    // The entries in use, found once for their count and their lines.
    std::vector<int32_t> inUse;
    for (int32_t c = 0; c < comics; ++c) {
        if (NoBytesBeyondLayout(s, c)) continue;
        for (int32_t i = kFirstEntryBeyond; i < entries; ++i)
            if (EntryInUse(s, c, i)) inUse.push_back(c * entries + i);
    }
    if (inUse.empty()) return;
    w.item(std::string(kVolumesTag), true);
    w.item(static_cast<int32_t>(inUse.size()), false);
    w.endLine();
    for (const int32_t at : inUse) {
        const int32_t c = at / entries, i = at % entries;
        w.item(c, true);
        w.item(i, false);
        w.item(s.ComicInstallmentVolume[c][i], false);
        w.item(s.VolumePopularity[c][i], false);
        w.item(s.VolumeMillionShown[c][i], false);
        w.item(s.VolumeCopiesSold[c][i], false);
        w.item(s.VolumePrice[c][i], false);
        w.item(s.VolumeStock[c][i], false);
        w.endLine();
    }
}

void ClearVolumesBeyondLayout(GameState& s) {
    const int comics = ComicsInFile(s);
    const int entries = static_cast<int>(s.VolumePopularity[0].size());
    auto clear = [&](auto& rows) {
        for (int c = 0; c < comics; ++c)
            ClearRun(rows[c].data() + kFirstEntryBeyond,
                     static_cast<std::size_t>(entries - kFirstEntryBeyond));
    };
    clear(s.ComicInstallmentVolume);
    clear(s.VolumePopularity);
    clear(s.VolumeMillionShown);
    clear(s.VolumeCopiesSold);
    clear(s.VolumePrice);
    clear(s.VolumeStock);
}

// The entries of the block, as a reading puts them: every entry above 200 of the comics in the file.
void CopyVolumesBeyondLayout(const GameState& from, GameState& to) {
    const int comics = ComicsInFile(to);
    const int entries = static_cast<int>(to.VolumePopularity[0].size());
    auto copy = [&](const auto& source, auto& target) {
        for (int c = 0; c < comics; ++c)
            std::copy(source[c].begin() + kFirstEntryBeyond, source[c].begin() + entries,
                      target[c].begin() + kFirstEntryBeyond);
    };
    copy(from.ComicInstallmentVolume, to.ComicInstallmentVolume);
    copy(from.VolumePopularity, to.VolumePopularity);
    copy(from.VolumeMillionShown, to.VolumeMillionShown);
    copy(from.VolumeCopiesSold, to.VolumeCopiesSold);
    copy(from.VolumePrice, to.VolumePrice);
    copy(from.VolumeStock, to.VolumeStock);
}

// Whatever follows the last group without the block's tag is left unread, as it always was.
std::optional<std::string> Reader::readVolumesBeyondLayout() {
    // The state read into may hold entries of an earlier file: only the block fills them.
    ClearVolumesBeyondLayout(s_);
    if (!tok_.next(t_)) return std::nullopt;
    if (!t_.quoted || t_.bytes != kVolumesTag) return std::nullopt;
    const int comics = ComicsInFile(s_);
    const int entries = static_cast<int>(s_.VolumePopularity[0].size());
    int32_t count = 0;
    std::optional<std::string> f;
    if (!read(&count, true, nullptr, f)) return f;
    if (count < 0 || count > comics * (entries - kFirstEntryBeyond)) return fault("数量不正确");
    const auto& columns = BlockColumns();
    for (int32_t n = 0; n < count; ++n) {
        int32_t c = 0, i = 0;
        if (!read(&c, true, nullptr, f) || !read(&i, true, nullptr, f)) return f;
        if (c < 0 || c >= comics || i < kFirstEntryBeyond || i >= entries) return fault("数量超出了上限");
        // The columns in the block's order.
        if (!read(&s_.ComicInstallmentVolume[c][i], false, &columns[0]->range, f) ||
            !read(&s_.VolumePopularity[c][i], false, &columns[1]->range, f) ||
            !read(&s_.VolumeMillionShown[c][i], false, &columns[2]->range, f) ||
            !read(&s_.VolumeCopiesSold[c][i], false, &columns[3]->range, f) ||
            !read(&s_.VolumePrice[c][i], false, &columns[4]->range, f) ||
            !read(&s_.VolumeStock[c][i], false, &columns[5]->range, f))
            return f;
    }
    return std::nullopt;
}

} // namespace

namespace {

// Writes the file for the state into the buffer's first bytes and returns how many, or sets the problem.
// `wholeLines`: lines of reset cells are written whole; without it every item is written on its own
// (the two give the same bytes).
std::size_t EncodeInto(const GameState& cs, std::string& buffer, std::string& problem,
                       bool wholeLines = true) {
    // The cells are only read here.
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    const auto& layout = SaveLayout();
    const auto& plan = PlanOf(s);
    char* const base = reinterpret_cast<char*>(&s);
    Writer w(buffer);
    for (std::size_t gi = 0; gi < layout.size(); ++gi) {
        const Group& g = layout[gi];
        const int64_t count =
            g.countVar >= 0 ? countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s, 0, 0)) : 0;
        const int64_t passes = passesFor(g, count);
        if (passes < 0) {
            problem = "游戏数据中的数量超出了上限，无法保存。";
            return 0;
        }
        for (int64_t p = 0; p < passes; ++p) {
            for (const PlannedLine& line : plan[gi]) {
                if (p + 1 < passes) AskForNextPass<0>(base, line, p);
                for (int j = 0; j < line.inner; ++j) {
                    // The lines from here on whose cells all hold what a reset leaves, as most lines
                    // do, counted a column at a time and written whole.
                    auto resetFor = [&](int from, int most) {
                        for (const PlannedItem& item : line.items) {
                            if (most == 0) break;
                            most = WithTyped(item.kind, PlaceOf(base, item, p, from), [&](auto* cell) {
                                return ResetCount(cell, most, item.perInner == 0);
                            });
                        }
                        return most;
                    };
                    // This line first, then how far the run goes.
                    int lines = !wholeLines || line.resetForm.empty() ? 0 : resetFor(j, 1);
                    if (lines == 1 && j + 1 < line.inner) lines += resetFor(j + 1, line.inner - j - 1);
                    if (lines == 1 && line.resetForm.size() <= kShortLine) {
                        w.shortLine(line.resetShort, line.resetForm.size());
                        continue;
                    }
                    if (lines > 0) {
                        w.lines(line.resetForm, line.resetRun, lines);
                        j += lines - 1;
                        continue;
                    }
                    bool first = true;
                    for (const PlannedItem& item : line.items) {
                        auto put = [&w, first](auto* cell) { w.item(*cell, first); };
                        if (item.lookedUp)
                            std::visit(put, LookedUp(s, g, item, p, j));
                        else
                            WithTyped(item.kind, PlaceOf(base, item, p, j), put);
                        first = false;
                    }
                    w.endLine();
                }
            }
        }
    }
    WriteVolumesBeyondLayout(s, w);
    problem = std::move(w.problem);
    return problem.empty() ? w.used() : 0;
}

} // namespace

Encoded EncodeSaveFile(const GameState& s) {
    Encoded e;
    e.bytes.resize(EncodeInto(s, e.bytes, e.problem));
    return e;
}

Encoded EncodeSaveFileItemByItem(const GameState& s) {
    Encoded e;
    e.bytes.resize(EncodeInto(s, e.bytes, e.problem, false));
    return e;
}

std::optional<std::string> OutOfRange(const Cell& cell, const VarRange& range) {
    auto number = [&](double x) -> std::optional<std::string> {
        if (!(x >= range.lo && x <= range.hi)) return std::string("数字超出了范围");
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
                // The bounds are whole numbers well inside a double's exact range.
                if (*p < static_cast<int64_t>(range.lo) || *p > static_cast<int64_t>(range.hi))
                    return std::string("数字超出了范围");
                return std::nullopt;
            } else {
                return number(static_cast<double>(*p));
            }
        },
        cell);
}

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

std::optional<std::string> DecodeSaveFile(std::string_view bytes, GameState& s) {
    return Reader(bytes, s, true).run();
}

std::optional<std::string> DecodeSaveFileItemByItem(std::string_view bytes, GameState& s) {
    return Reader(bytes, s, false).run();
}

void ClearCounters(GameState& s) {
    const auto& vars = StateVars();
    auto clear = [&](int var) {
        std::visit([](auto* p) { *p = std::remove_pointer_t<decltype(p)>{}; },
                   vars[static_cast<std::size_t>(var)].cell(s, 0, 0));
    };
    for (const Group& g : SaveLayout())
        if (g.countVar >= 0) clear(g.countVar);
    for (const CounterLimit& c : CounterLimits()) clear(c.var);
}

void CopyDecodedItems(const GameState& cfrom, GameState& to) {
    // The cells of `from` are only read here.
    GameState& from = const_cast<GameState&>(cfrom);
    const auto& vars = StateVars();
    const auto& layout = SaveLayout();
    const auto& plan = PlanOf(to);
    char* const source = reinterpret_cast<char*>(&from);
    char* const target = reinterpret_cast<char*>(&to);
    for (std::size_t gi = 0; gi < layout.size(); ++gi) {
        const Group& g = layout[gi];
        // The count came earlier in the file, so `to` holds it already, as a reading would.
        const int64_t count =
            g.countVar >= 0 ? countOf(vars[static_cast<std::size_t>(g.countVar)].cell(to, 0, 0)) : 0;
        const int64_t passes = passesFor(g, count);
        if (passes < 0) return; // not a state that decoded cleanly
        for (int64_t p = 0; p < passes; ++p) {
            for (const PlannedLine& line : plan[gi]) {
                if (p + 1 < passes) {
                    AskForNextPass<0>(source, line, p);
                    AskForNextPass<1>(target, line, p);
                }
                for (const PlannedItem& item : line.items) {
                    if (item.lookedUp) {
                        for (int j = 0; j < line.inner; ++j) {
                            const Cell from1 = LookedUp(from, g, item, p, j);
                            std::visit([&from1](auto* t) { *t = **std::get_if<decltype(t)>(&from1); },
                                       LookedUp(to, g, item, p, j));
                        }
                        continue;
                    }
                    // The line's elements of this variable lie side by side (a scalar is one element).
                    const auto length = static_cast<std::size_t>(item.perInner != 0 ? line.inner : 1);
                    const std::ptrdiff_t at = item.first + item.perPass * p;
                    WithTyped(item.kind, target + at, [&](auto* t) {
                        using T = std::remove_pointer_t<decltype(t)>;
                        std::copy_n(reinterpret_cast<const T*>(source + at), length, t);
                    });
                }
            }
        }
    }
    CopyVolumesBeyondLayout(from, to);
}

std::optional<std::string> CheckCounters(const GameState& cs) {
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    for (const CounterLimit& c : CounterLimits()) {
        const int64_t v = countOf(vars[static_cast<std::size_t>(c.var)].cell(s, 0, 0));
        if (v < 0 || v > c.capacity) return "存档文件已损坏，无法读取（计数超出了范围）。";
    }
    return std::nullopt;
}

namespace {

// The file a path names, through any symbolic links, so that a save over a link replaces the file
// it points to and the link stays. A link that goes round in circles is left as it is.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return path;
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target = FileBehindLinks(fs::path(path));
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    // A short name of its own, so that it fits wherever the target's name fits.
    std::string tmpl = (dir / ".inkmoor-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    struct stat st {};
    ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmpl.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmpl.c_str());
    return ok;
}

std::optional<std::string> ReadSaveFileInto(const std::string& path, std::string& buffer, std::size_t& size) {
    size = 0;
    const std::string cannotOpen = "无法打开文件“" + path + "”。";
    // Non-blocking, so that a pipe without a writer cannot hold the game at the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return cannotOpen;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return cannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::string(kNotASaveFile);
    }
    std::optional<std::string> fault;
    if (static_cast<std::uintmax_t>(st.st_size) > kLargestSaveFile) fault = kTooLarge;
    // Straight into the buffer, with room for the file's size and a byte more. The limit holds while
    // reading too: a file may grow, or report no size at all.
    const std::size_t limit = kLargestSaveFile;
    auto makeRoom = [&](std::size_t room) {
        if (buffer.size() < room) buffer.resize(room);
        return std::min(buffer.size(), limit + 1);
    };
    std::size_t room = 0;
    if (!fault) room = makeRoom(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t used = 0;
    while (!fault) {
        if (used == room) room = makeRoom(std::min(std::max<std::size_t>(2 * used, 65536), limit + 1));
        const ssize_t n = ::read(fd, buffer.data() + used, room - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            fault = cannotOpen;
        } else if (n == 0) {
            break;
        } else {
            used += static_cast<std::size_t>(n);
            if (used > limit) fault = kTooLarge;
        }
    }
    ::close(fd);
    if (fault) return fault;
    size = used;
    return std::nullopt;
}

std::optional<std::string> ReadSaveFileBytes(const std::string& path, std::string& bytes) {
    // Into memory of the file's size, as the bytes are handed over whole.
    std::string read;
    std::size_t size = 0;
    auto fault = ReadSaveFileInto(path, read, size);
    read.resize(size);
    bytes = std::move(read);
    return fault;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path, std::string& buffer) {
    std::string problem;
    const std::size_t used = EncodeInto(s, buffer, problem);
    if (!problem.empty()) return problem;
    if (!ReplaceFile(path, std::string_view(buffer.data(), used))) return std::string(kWriteFailed);
    return std::nullopt;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path) {
    std::string buffer;
    return WriteSaveFile(s, path, buffer);
}

} // namespace ink::save
