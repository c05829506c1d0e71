#include "saveload/save_file.h"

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

template <class F> void appendShortest(std::string& out, F value) {
    if (!std::isfinite(value)) {
        // The file has no form for these; a finite stand-in keeps the file readable.
        out += '0';
        return;
    }
    if (value == std::floor(value) && std::fabs(static_cast<double>(value)) < 1e15) {
        out += std::to_string(static_cast<int64_t>(value));
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    for (char* p = buf; p != r.ptr; ++p) out += *p == 'e' ? 'E' : *p;
}

void appendCurrency(std::string& out, Currency c) {
    const bool negative = c.units < 0;
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(c.units) : static_cast<uint64_t>(c.units);
    if (negative) out += '-';
    out += std::to_string(mag / Currency::kScale);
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

    void item(const Cell& c) {
        if (!first_) out += ',';
        first_ = false;
        std::visit([this](auto* p) { put(*p); }, c);
    }
    void endLine() {
        out += "\r\n";
        first_ = true;
    }

  private:
    bool first_ = true;
    GbkText gbk_;
    std::string scratch_;

    void put(int32_t v) { out += std::to_string(v); }
    void put(int64_t v) { out += std::to_string(v); }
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
        for (char ch : scratch_) {
            if (ch == '"') out += '"';
            out += ch;
        }
        out += '"';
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

std::optional<Number> parseNumber(std::string_view s) {
    std::size_t k = 0;
    std::string text;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-') text += '-';
        ++k;
    }
    int digits = 0;
    bool point = false, exponent = false;
    for (; k < s.size() && (std::isdigit(static_cast<unsigned char>(s[k])) || s[k] == '.'); ++k) {
        if (s[k] == '.') {
            if (point) return std::nullopt;
            point = true;
        } else {
            ++digits;
        }
        text += s[k];
    }
    if (digits == 0) return std::nullopt;
    if (k < s.size() && (s[k] == 'E' || s[k] == 'e' || s[k] == 'D' || s[k] == 'd')) {
        exponent = true;
        text += 'e';
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) text += s[k++];
        int expDigits = 0;
        for (; k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); ++k, ++expDigits) text += s[k];
        if (expDigits == 0) return std::nullopt;
    }
    if (k != s.size()) return std::nullopt;
    Number n;
    if (!point && !exponent) {
        auto r = std::from_chars(text.data(), text.data() + text.size(), n.i);
        if (r.ec == std::errc() && r.ptr == text.data() + text.size()) {
            n.whole = true;
            n.d = static_cast<double>(n.i);
            n.f = static_cast<float>(n.i);
            return n;
        }
    }
    // from_chars wants a digit before the point.
    std::string plain;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (text[p] == '.' && (p == 0 || !std::isdigit(static_cast<unsigned char>(text[p - 1]))))
            plain += '0';
        plain += text[p];
    }
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), n.d);
    if (r.ec != std::errc() || !std::isfinite(n.d)) return std::nullopt;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), n.f).ec != std::errc())
        n.f = static_cast<float>(n.d);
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
        std::string digits(s.substr(0, point));
        std::string frac(s.substr(point + 1));
        frac.resize(4, '0');
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
        const int64_t whole = digits.empty() ? 0 : std::stoll(digits);
        const int64_t units = whole * Currency::kScale + std::stoll(frac);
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
                    for (int j = 0; j < inner; ++j) {
                        for (int k : line.vars) {
                            const VarRef& v = vars[static_cast<std::size_t>(k)];
                            int i1 = 0, i2 = 0;
                            if (g.loop == LoopKind::Once) {
                                i1 = j;
                            } else {
                                i1 = static_cast<int>(p);
                                i2 = j;
                            }
                            if (v.dims == 0) i1 = i2 = 0;
                            const Cell cell = v.cell(s_, i1, i2);
                            if (auto f = readItem(cell, isCount_[static_cast<std::size_t>(k)])) return f;
                            if (auto what = OutOfRange(cell, v.range)) return fault(*what);
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

  private:
    Tokenizer tok_;
    GameState& s_;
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
        const std::string notNumber = isCount ? "数量不是数字" : "应是数字的地方不是数字";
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

} // namespace

Encoded EncodeSaveFile(const GameState& cs) {
    // The cells are only read here.
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    Writer w;
    w.out.reserve(1 << 20);
    for (const Group& g : SaveLayout()) {
        const int64_t count =
            g.countVar >= 0 ? countOf(vars[static_cast<std::size_t>(g.countVar)].cell(s, 0, 0)) : 0;
        const int64_t passes = passesFor(g, count);
        if (passes < 0) return {{}, "游戏数据中的数量超出了上限，无法保存。"};
        for (int64_t p = 0; p < passes; ++p) {
            for (const Line& line : g.lines) {
                const int inner = line.inner > 0 ? line.inner : 1;
                for (int j = 0; j < inner; ++j) {
                    for (int k : line.vars) {
                        const VarRef& v = vars[static_cast<std::size_t>(k)];
                        int i1 = g.loop == LoopKind::Once ? j : static_cast<int>(p);
                        int i2 = g.loop == LoopKind::Once ? 0 : j;
                        if (v.dims == 0) i1 = i2 = 0;
                        w.item(v.cell(s, i1, i2));
                    }
                    w.endLine();
                }
            }
        }
    }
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
    // The limit holds while reading too: a file may grow, or report no size at all.
    bytes.clear();
    char buf[1 << 16];
    while (!fault) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fault = cannotOpen;
        } else if (n == 0) {
            break;
        } else if (bytes.size() + static_cast<std::size_t>(n) > kLargestSaveFile) {
            fault = kTooLarge;
        } else {
            bytes.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (fault) bytes.clear();
    return fault;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path) {
    Encoded e = EncodeSaveFile(s);
    if (!e.problem.empty()) return e.problem;
    if (!ReplaceFile(path, e.bytes)) return std::string(kWriteFailed);
    return std::nullopt;
}

} // namespace ink::save
