// The save file's reader: the file's items read over a state and checked against their ranges, and
// the copy of what a clean read covered.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "saveload/gbk_text.h"
#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "saveload/save_plan.h"

namespace ink::save {

namespace {

// What a reset leaves in `n` cells side by side.
template <class T> void ResetCells(T* p, int n) {
    std::fill_n(p, n, T{});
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
    explicit Tokenizer(std::string_view b) : begin_(b.data()), pos_(b.data()), end_(b.data() + b.size()) {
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

    // Moves past the line ends that follow, and tells whether the file ends there: nothing is left,
    // not even the empty item after a last comma.
    bool endsAfterLineEnds() {
        if (pos_ != begin_ && pos_[-1] == ',') return false;
        while (pos_ != end_ && (*pos_ == '\r' || *pos_ == '\n')) {
            if (*pos_ == '\r' && pos_ + 1 != end_ && pos_[1] == '\n') ++pos_;
            ++pos_;
            ++line_;
        }
        return pos_ == end_;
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
    const char* begin_;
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
    return r.holds(x);
}

class Reader {
  public:
    // `plainForms`: the items in the writer's plain forms are read straight from the bytes; without
    // it every item goes through the tokenizer (the two give the same state and the same faults).
    Reader(std::string_view bytes, GameState& s, bool plainForms)
        : bytes_(bytes), tok_(bytes), s_(s), plain_(plainForms) {}

    // Read item by item, the reading stops before the item at `item` (a place in the state read into)
    // and tells the line that item begins on; 0 when the file ends or fails before it.
    int lineOf(const void* item) {
        watched_ = item;
        run();
        return watchedLine_;
    }

    std::optional<std::string> run() {
        const auto& vars = StateVars();
        const auto& layout = SaveLayout();
        const auto& plan = PlanOf(s_);
        char* const base = reinterpret_cast<char*>(&s_);
        for (std::size_t gi = 0; gi < layout.size(); ++gi) {
            const Group& g = layout[gi];
            int64_t count = 0;
            if (g.countVar >= 0) count = countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s_, 0, 0));
            const int64_t passes = passesFor(g, count);
            if (passes < 0) {
                // Only a count's loop can fail here, and its fault names the line the count was read on.
                const int countLine =
                    lineOfEarlier(PlaceOfCell(vars[static_cast<std::size_t>(g.countVar)].cell(s_, 0, 0)));
                if (count < 0) return faultOn(countLine, "数量不正确");
                return faultOn(countLine, "数量超出了上限（最多" +
                                              std::to_string(g.loop == LoopKind::CountThrough ? g.capacity - 1
                                                                                              : g.capacity) +
                                              "）");
            }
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
                            if (watched_ && PlaceOfCell(cell) == watched_) {
                                watchedLine_ = tok_.line();
                                return std::string();
                            }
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

    // The line an item read before began on: the file read again into the same state, item by item,
    // up to that item, as only a refusal asks.
    int lineOfEarlier(const void* item) const { return Reader(bytes_, s_, false).lineOf(item); }

    const std::string_view bytes_;
    Tokenizer tok_;
    GameState& s_;
    const bool plain_;
    const void* watched_ = nullptr;
    int watchedLine_ = 0;
    GbkText gbk_;
    Token t_;
    std::string text_;

    // A fault of the item that begins on `line`: passing the line end after an item already counts
    // the next line.
    static std::string faultOn(int line, const std::string& what) { return FaultOnLine(line, what); }
    std::string fault(const std::string& what) const { return faultOn(tok_.line(), what); }
    static std::string endedEarly(int line) {
        return "存档文件已损坏，无法读取（文件在第" + std::to_string(line) + "行提前结束了）。";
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
        const int line = tok_.line();
        if (auto f = readItem(cell, isCount, line)) return f;
        if (range)
            if (auto what = OutOfRange(cell, *range)) return faultOn(line, *what);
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
                if (range && !range->holdsWhole(w)) return false;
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

    // `line`: the line the item begins on.
    std::optional<std::string> readItem(const Cell& cell, bool isCount, int line) {
        if (!tok_.next(t_)) return endedEarly(line);
        auto refuse = [line](const std::string& what) { return faultOn(line, what); };
        // Every text goes through the same code page, quoted or not.
        if (t_.quoted && !gbk_.decode(t_.bytes, text_)) return refuse("有无法识别的文字");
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
                        return refuse("有无法识别的文字");
                    }
                } else if constexpr (std::is_same_v<T, Value>) {
                    if (t_.quoted) {
                        *p = Value(text_);
                    } else if (t_.raw.empty()) {
                        p->clear();
                    } else {
                        auto n = parseNumber(t_.raw);
                        if (!n) return refuse(notNumber);
                        *p = n->whole ? Value(n->i) : Value(n->d);
                    }
                } else if constexpr (std::is_same_v<T, Currency>) {
                    if (!t_.quoted && t_.raw.empty()) {
                        *p = Currency{};
                    } else {
                        auto c = parseCurrency(t_.quoted ? std::string_view(text_) : t_.raw);
                        if (!c) return refuse(notNumber);
                        *p = *c;
                    }
                } else if constexpr (std::is_same_v<T, float>) {
                    auto n = number();
                    if (!n) return refuse(notNumber);
                    *p = n->f;
                } else if constexpr (std::is_same_v<T, double>) {
                    auto n = number();
                    if (!n) return refuse(notNumber);
                    *p = n->d;
                } else {
                    auto n = number();
                    if (!n) return refuse(notNumber);
                    int64_t w = n->i;
                    if (!n->whole) {
                        // A fractional number where a whole one belongs rounds as the game's
                        // integer conversion does (half to even).
                        const double r = std::nearbyint(n->d);
                        if (!(r >= -9.2e18 && r <= 9.2e18)) return refuse("数字超出了范围");
                        w = static_cast<int64_t>(r);
                    }
                    if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max())
                        return refuse("数字超出了范围");
                    *p = static_cast<T>(w);
                }
                return std::nullopt;
            },
            cell);
    }
};

// ---- The volumes beyond the layout ----

// What a file holds past its last item: more rows than its counts say, or a block the game does not write.
constexpr const char* kAfterTheEnd = "最后一项之后还有多余的内容";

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

// The block when the file has it, then the file's end: after the last item only line ends may follow.
std::optional<std::string> Reader::readVolumesBeyondLayout() {
    // The state read into may hold entries of an earlier file: only the block fills them.
    ClearVolumesBeyondLayout(s_);
    const int endLine = tok_.line();
    if (tok_.endsAfterLineEnds()) {
        // A file cut before the block that its comics need.
        if (NeedsVolumesBlock(s_)) return endedEarly(endLine);
        return std::nullopt;
    }
    const int tagLine = tok_.line();
    if (!tok_.next(t_) || !t_.quoted || t_.bytes != kVolumesTag) return faultOn(tagLine, kAfterTheEnd);
    const int comics = ComicsInFile(s_);
    const int entries = static_cast<int>(s_.VolumePopularity[0].size());
    int32_t count = 0;
    std::optional<std::string> f;
    if (!read(&count, true, nullptr, f)) return f;
    if (count < 0 || count > comics * (entries - kFirstEntryBeyond)) return faultOn(tagLine, "数量不正确");
    const auto& columns = BlockColumns();
    for (int32_t n = 0; n < count; ++n) {
        const int entryLine = tok_.line();
        int32_t c = 0, i = 0;
        if (!read(&c, true, nullptr, f) || !read(&i, true, nullptr, f)) return f;
        if (c < 0 || c >= comics || i < kFirstEntryBeyond || i >= entries)
            return faultOn(entryLine, "数量超出了上限");
        // The columns in the block's order.
        if (!read(&s_.ComicInstallmentVolume[c][i], false, &columns[0]->range, f) ||
            !read(&s_.VolumePopularity[c][i], false, &columns[1]->range, f) ||
            !read(&s_.VolumeMillionShown[c][i], false, &columns[2]->range, f) ||
            !read(&s_.VolumeCopiesSold[c][i], false, &columns[3]->range, f) ||
            !read(&s_.VolumePrice[c][i], false, &columns[4]->range, f) ||
            !read(&s_.VolumeStock[c][i], false, &columns[5]->range, f))
            return f;
    }
    // Entries past the block's count, or anything else, stand after the end.
    if (!tok_.endsAfterLineEnds()) return fault(kAfterTheEnd);
    return std::nullopt;
}

} // namespace

std::optional<std::string> DecodeSaveFile(std::string_view bytes, GameState& s) {
    return Reader(bytes, s, true).run();
}

std::optional<std::string> DecodeSaveFileItemByItem(std::string_view bytes, GameState& s) {
    return Reader(bytes, s, false).run();
}

std::string FaultOnLine(int line, const std::string& what) {
    return "存档文件已损坏，无法读取（第" + std::to_string(line) + "行：" + what + "）。";
}

int LineOfItem(std::string_view bytes, GameState& s, const void* item) {
    ClearCounters(s);
    return Reader(bytes, s, false).lineOf(item);
}

std::string RefusalOf(std::string_view bytes, GameState& s, const ItemFault& fault) {
    return FaultOnLine(LineOfItem(bytes, s, fault.item), fault.what);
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

} // namespace ink::save
