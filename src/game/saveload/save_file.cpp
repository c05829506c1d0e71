#include "saveload/save_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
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

// Appends a whole number's digits without building a string for it.
void appendWhole(std::string& out, int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void appendWhole(std::string& out, uint64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

template <class F> void appendShortest(std::string& out, F value) {
    if (!std::isfinite(value)) {
        // The file has no form for these; a finite stand-in keeps the file readable.
        out += '0';
        return;
    }
    if (value == std::floor(value) && std::fabs(static_cast<double>(value)) < 1e15) {
        appendWhole(out, static_cast<int64_t>(value));
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    for (char* p = buf; p != r.ptr; ++p)
        if (*p == 'e') *p = 'E';
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void appendCurrency(std::string& out, Currency c) {
    const bool negative = c.units < 0;
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(c.units) : static_cast<uint64_t>(c.units);
    if (negative) out += '-';
    appendWhole(out, mag / Currency::kScale);
    uint64_t frac = mag % Currency::kScale;
    if (frac == 0) return;
    char digits[5] = {};
    for (int k = 3; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    int len = 4;
    while (len > 0 && digits[len - 1] == '0') --len;
    out += '.';
    out.append(digits, static_cast<std::size_t>(len));
}

class Writer {
  public:
    std::string out;
    std::string problem;

    // The item `offset` elements past the cell.
    void item(const Cell& c, std::ptrdiff_t offset) {
        if (!first_) out += ',';
        first_ = false;
        std::visit([this, offset](auto* p) { put(p[offset]); }, c);
    }
    void endLine() {
        out += "\r\n";
        first_ = true;
    }

  private:
    bool first_ = true;
    GbkText gbk_;
    std::string scratch_;

    void put(int32_t v) { appendWhole(out, static_cast<int64_t>(v)); }
    void put(int64_t v) { appendWhole(out, v); }
    void put(float v) { appendShortest(out, v); }
    void put(double v) { appendShortest(out, v); }
    void put(const Currency& v) { appendCurrency(out, v); }
    void put(const std::string& v) { quoted(v); }
    void put(const Value& v) {
        if (v.isEmpty()) return;
        if (v.isText()) return quoted(v.text());
        if (v.isWhole()) return put(v.whole());
        appendShortest(out, v.number());
    }
    void quoted(const std::string& text) {
        if (!gbk_.encode(text, scratch_)) {
            if (problem.empty()) problem = "“" + text + "”中有存档文件无法保存的文字，请修改后再保存。";
            scratch_.clear();
        }
        out += '"';
        // Quotes are doubled; the runs between them go in whole.
        std::size_t from = 0;
        for (std::size_t q = scratch_.find('"'); q != std::string::npos; q = scratch_.find('"', q + 1)) {
            out.append(scratch_, from, q + 1 - from);
            out += '"';
            from = q + 1;
        }
        out.append(scratch_, from, std::string::npos);
        out += '"';
    }
};

// Where the items of a line start in one pass, and how far apart the inner loop's items lie. Within a
// pass a line walks the last index of its arrays (or repeats a scalar), so each item is its first
// cell plus the inner index times a step: the cells are looked up once per line, not once per item.
struct LineCells {
    std::vector<Cell> first;
    std::vector<int> step; // 1 along the last index, 0 for a scalar; -1 for the cell looked up anew
    void prepare(const std::vector<VarRef>& vars, const Group& g, const Line& line, GameState& s, int pass) {
        first.clear();
        step.clear();
        for (int k : line.vars) {
            const VarRef& v = vars[static_cast<std::size_t>(k)];
            int i1 = g.loop == LoopKind::Once ? 0 : pass;
            if (v.dims == 0) i1 = 0;
            first.push_back(v.cell(s, i1, 0));
            const bool alongLast =
                (g.loop == LoopKind::Once && v.dims == 1) || (g.loop != LoopKind::Once && v.dims == 2);
            step.push_back(v.dims == 0 ? 0 : alongLast || line.inner <= 1 ? 1 : -1);
        }
    }
    // The cell of item `n` of the line at inner index j.
    Cell at(const std::vector<VarRef>& vars, const Group& g, const Line& line, GameState& s, int pass, int j,
            std::size_t n) const {
        if (step[n] >= 0) {
            const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(step[n]) * j;
            return std::visit([offset](auto* p) -> Cell { return p + offset; }, first[n]);
        }
        const VarRef& v = vars[static_cast<std::size_t>(line.vars[n])];
        return g.loop == LoopKind::Once ? v.cell(s, j, 0) : v.cell(s, pass, j);
    }
};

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

class Tokenizer {
  public:
    explicit Tokenizer(std::string_view b) : b_(b) {}
    int line() const { return line_; }

    // False at the end of the file, or (with `broken`) at a text whose closing quote is missing.
    bool next(Token& t) {
        t.quoted = false;
        t.raw = {};
        t.bytes.clear();
        if (pos_ >= b_.size()) {
            if (!pendingEmpty_) return false;
            pendingEmpty_ = false;
            return true;
        }
        pendingEmpty_ = false;
        while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t')) ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '"') {
            t.quoted = true;
            ++pos_;
            for (;;) {
                if (pos_ >= b_.size()) return false;
                const char ch = b_[pos_];
                if (ch == '"') {
                    if (pos_ + 1 < b_.size() && b_[pos_ + 1] == '"') {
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
            while (pos_ < b_.size() && !isSeparator(b_[pos_])) ++pos_;
        } else {
            const std::size_t start = pos_;
            while (pos_ < b_.size() && !isSeparator(b_[pos_])) ++pos_;
            std::size_t end = pos_;
            while (end > start && (b_[end - 1] == ' ' || b_[end - 1] == '\t')) --end;
            t.raw = b_.substr(start, end - start);
        }
        if (pos_ < b_.size()) {
            const char sep = b_[pos_++];
            if (sep == ',') {
                pendingEmpty_ = pos_ >= b_.size();
            } else {
                if (sep == '\r' && pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
                ++line_;
            }
        }
        return true;
    }

  private:
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
    std::string_view b_;
    std::size_t pos_ = 0;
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

class Reader {
  public:
    Reader(std::string_view bytes, GameState& s) : tok_(bytes), s_(s) {
        const auto& layout = SaveLayout();
        isCount_.assign(StateVars().size(), false);
        for (const Group& g : layout)
            if (g.countVar >= 0) isCount_[static_cast<std::size_t>(g.countVar)] = true;
    }

    std::optional<std::string> run() {
        const auto& vars = StateVars();
        for (const Group& g : SaveLayout()) {
            int64_t count = 0;
            if (g.countVar >= 0) count = countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s_, 0, 0));
            if (g.countVar >= 0 && count < 0) return fault("数量不正确");
            const int64_t passes = passesFor(g, count);
            if (passes < 0)
                return fault("数量超出了上限（最多" +
                             std::to_string(g.loop == LoopKind::CountThrough ? g.capacity - 1 : g.capacity) +
                             "）");
            for (int64_t p = 0; p < passes; ++p) {
                for (const Line& line : g.lines) {
                    const int inner = line.inner > 0 ? line.inner : 1;
                    cells_.prepare(vars, g, line, s_, static_cast<int>(p));
                    for (int j = 0; j < inner; ++j) {
                        for (std::size_t n = 0; n < line.vars.size(); ++n) {
                            const int k = line.vars[n];
                            const Cell cell = cells_.at(vars, g, line, s_, static_cast<int>(p), j, n);
                            if (auto f = readItem(cell, isCount_[static_cast<std::size_t>(k)])) return f;
                            if (auto what = OutOfRange(cell, vars[static_cast<std::size_t>(k)].range))
                                return fault(*what);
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
    LineCells cells_;
    GbkText gbk_;
    std::vector<bool> isCount_;
    Token t_;
    std::string text_;

    std::string fault(const std::string& what) const {
        return "存档文件已损坏，无法读取（第" + std::to_string(tok_.line()) + "行：" + what + "）。";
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

void WriteVolumesBeyondLayout(GameState& s, Writer& w) {
    const int comics = ComicsInFile(s);
    const int entries = static_cast<int>(s.VolumePopularity[0].size());
    int32_t count = 0;
    for (int c = 0; c < comics; ++c)
        for (int i = kFirstEntryBeyond; i < entries; ++i) count += EntryInUse(s, c, i) ? 1 : 0;
    if (count == 0) return;
    std::string tag = kVolumesTag;
    w.item(Cell(&tag), 0);
    w.item(Cell(&count), 0);
    w.endLine();
    for (int32_t c = 0; c < comics; ++c) {
        for (int32_t i = kFirstEntryBeyond; i < entries; ++i) {
            if (!EntryInUse(s, c, i)) continue;
            int32_t comic = c, entry = i;
            for (Cell cell :
                 {Cell(&comic), Cell(&entry), Cell(&s.ComicInstallmentVolume[c][i]),
                  Cell(&s.VolumePopularity[c][i]), Cell(&s.VolumeMillionShown[c][i]),
                  Cell(&s.VolumeCopiesSold[c][i]), Cell(&s.VolumePrice[c][i]), Cell(&s.VolumeStock[c][i])})
                w.item(cell, 0);
            w.endLine();
        }
    }
}

void ClearVolumesBeyondLayout(GameState& s) {
    const int comics = ComicsInFile(s);
    const int entries = static_cast<int>(s.VolumePopularity[0].size());
    for (int c = 0; c < comics; ++c) {
        for (int i = kFirstEntryBeyond; i < entries; ++i) {
            s.ComicInstallmentVolume[c][i] = 0;
            s.VolumePopularity[c][i] = 0;
            s.VolumeMillionShown[c][i] = 0;
            s.VolumeCopiesSold[c][i] = 0;
            s.VolumePrice[c][i] = Currency{};
            s.VolumeStock[c][i] = 0;
        }
    }
}

// The entries of the block, as a reading puts them: every entry above 200 of the comics in the file.
void CopyVolumesBeyondLayout(const GameState& from, GameState& to) {
    const int comics = ComicsInFile(to);
    const int entries = static_cast<int>(to.VolumePopularity[0].size());
    for (int c = 0; c < comics; ++c) {
        for (int i = kFirstEntryBeyond; i < entries; ++i) {
            to.ComicInstallmentVolume[c][i] = from.ComicInstallmentVolume[c][i];
            to.VolumePopularity[c][i] = from.VolumePopularity[c][i];
            to.VolumeMillionShown[c][i] = from.VolumeMillionShown[c][i];
            to.VolumeCopiesSold[c][i] = from.VolumeCopiesSold[c][i];
            to.VolumePrice[c][i] = from.VolumePrice[c][i];
            to.VolumeStock[c][i] = from.VolumeStock[c][i];
        }
    }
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
    if (auto f = readItem(Cell(&count), true)) return f;
    if (count < 0 || count > comics * (entries - kFirstEntryBeyond)) return fault("数量不正确");
    for (int32_t n = 0; n < count; ++n) {
        int32_t c = 0, i = 0;
        if (auto f = readItem(Cell(&c), true)) return f;
        if (auto f = readItem(Cell(&i), true)) return f;
        if (c < 0 || c >= comics || i < kFirstEntryBeyond || i >= entries) return fault("数量超出了上限");
        for (const VarRef* column : BlockColumns()) {
            const VarRef& v = *column;
            const Cell cell = v.cell(s_, c, i);
            if (auto f = readItem(cell, false)) return f;
            if (auto what = OutOfRange(cell, v.range)) return fault(*what);
        }
    }
    return std::nullopt;
}

} // namespace

Encoded EncodeSaveFile(const GameState& cs) {
    // The cells are only read here.
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    Writer w;
    w.out.reserve(4 << 20); // a full game's file, so the text is never copied while it grows
    LineCells cells;
    for (const Group& g : SaveLayout()) {
        const int64_t count =
            g.countVar >= 0 ? countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s, 0, 0)) : 0;
        const int64_t passes = passesFor(g, count);
        if (passes < 0) return {{}, "游戏数据中的数量超出了上限，无法保存。"};
        for (int64_t p = 0; p < passes; ++p) {
            for (const Line& line : g.lines) {
                const int inner = line.inner > 0 ? line.inner : 1;
                cells.prepare(vars, g, line, s, static_cast<int>(p));
                for (int j = 0; j < inner; ++j) {
                    for (std::size_t n = 0; n < line.vars.size(); ++n) {
                        if (cells.step[n] >= 0)
                            w.item(cells.first[n], static_cast<std::ptrdiff_t>(cells.step[n]) * j);
                        else
                            w.item(cells.at(vars, g, line, s, static_cast<int>(p), j, n), 0);
                    }
                    w.endLine();
                }
            }
        }
    }
    WriteVolumesBeyondLayout(s, w);
    if (!w.problem.empty()) return {{}, w.problem};
    return {std::move(w.out), {}};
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
    return Reader(bytes, s).run();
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
    LineCells sources, targets;
    for (const Group& g : SaveLayout()) {
        // The count came earlier in the file, so `to` holds it already, as a reading would.
        const int64_t count =
            g.countVar >= 0 ? countOf(vars[static_cast<std::size_t>(g.countVar)].cell(to, 0, 0)) : 0;
        const int64_t passes = passesFor(g, count);
        if (passes < 0) return; // not a state that decoded cleanly
        for (int64_t p = 0; p < passes; ++p) {
            for (const Line& line : g.lines) {
                const int inner = line.inner > 0 ? line.inner : 1;
                sources.prepare(vars, g, line, from, static_cast<int>(p));
                targets.prepare(vars, g, line, to, static_cast<int>(p));
                for (int j = 0; j < inner; ++j) {
                    for (std::size_t n = 0; n < line.vars.size(); ++n) {
                        const Cell source = sources.at(vars, g, line, from, static_cast<int>(p), j, n);
                        std::visit(
                            [&source](auto* target) { *target = **std::get_if<decltype(target)>(&source); },
                            targets.at(vars, g, line, to, static_cast<int>(p), j, n));
                    }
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

std::optional<std::string> ReadSaveFileBytes(const std::string& path, std::string& bytes) {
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
    // Straight into one buffer of the file's size. The limit holds while reading too: a file may
    // grow, or report no size at all.
    const std::size_t limit = kLargestSaveFile;
    std::string read;
    if (!fault) read.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t used = 0;
    while (!fault) {
        if (used == read.size()) read.resize(std::min(std::max<std::size_t>(2 * used, 65536), limit + 1));
        const ssize_t n = ::read(fd, read.data() + used, read.size() - used);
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
    if (fault) {
        bytes.clear();
        return fault;
    }
    read.resize(used);
    bytes = std::move(read);
    return std::nullopt;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path) {
    Encoded e = EncodeSaveFile(s);
    if (!e.problem.empty()) return e.problem;
    if (!ReplaceFile(path, e.bytes)) return std::string(kWriteFailed);
    return std::nullopt;
}

} // namespace ink::save
