// The save file's writer: the state's items as the file's text, and the save that puts them on disk.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "saveload/gbk_text.h"
#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "saveload/save_plan.h"

namespace ink::save {

namespace {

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

bool EntryInUse(const GameState& s, int c, int i) {
    return s.ComicInstallmentVolume[c][i] != 0 || s.VolumePopularity[c][i] != 0 ||
           s.VolumeMillionShown[c][i] != 0 || s.VolumeCopiesSold[c][i] != 0 ||
           s.VolumePrice[c][i].units != 0 || s.VolumeStock[c][i] != 0;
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

// Whether the value lies within the range, as OutOfRange() judges it, without a message to make.
template <class T> bool Holds(const T& v, const VarRange& r) {
    if constexpr (std::is_same_v<T, std::string>) {
        return CharCount(v) <= r.maxChars;
    } else if constexpr (std::is_same_v<T, Value>) {
        if (v.isEmpty()) return true;
        return v.isText() ? CharCount(v.text()) <= r.maxChars : r.holds(v.number());
    } else if constexpr (std::is_same_v<T, Currency>) {
        return r.holds(v.toDouble());
    } else if constexpr (std::is_integral_v<T>) {
        return r.holdsWhole(v);
    } else {
        return r.holds(static_cast<double>(v));
    }
}

// The range of a variable of the state list, by name.
const VarRange& RangeOf(std::string_view name) {
    for (const VarRef& v : StateVars())
        if (name == v.name) return v.range;
    static const VarRange none{};
    return none;
}

// Whether every entry of the block lies within its column's range, as the reader checks it.
bool VolumesBeyondLayoutInRange(GameState& s) {
    static const VarRange* const columns[] = {
        &RangeOf("ComicInstallmentVolume"), &RangeOf("VolumePopularity"), &RangeOf("VolumeMillionShown"),
        &RangeOf("VolumeCopiesSold"),       &RangeOf("VolumePrice"),      &RangeOf("VolumeStock")};
    const int comics = ComicsInFile(s);
    const int entries = static_cast<int>(s.VolumePopularity[0].size());
    for (int c = 0; c < comics; ++c) {
        if (NoBytesBeyondLayout(s, c)) continue;
        for (int i = kFirstEntryBeyond; i < entries; ++i) {
            const Cell cells[] = {
                &s.ComicInstallmentVolume[c][i], &s.VolumePopularity[c][i], &s.VolumeMillionShown[c][i],
                &s.VolumeCopiesSold[c][i],       &s.VolumePrice[c][i],      &s.VolumeStock[c][i]};
            for (int k = 0; k < 6; ++k)
                if (OutOfRange(cells[k], *columns[k])) return false;
        }
    }
    return true;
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
    if (inUse.empty() && !NeedsVolumesBlock(s)) return;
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

// Writes the file for the state into the buffer's first bytes and returns how many, or sets the problem.
// `wholeLines`: lines of reset cells are written whole; without it every item is written on its own
// (the two give the same bytes). `checkRanges`: an item outside its variable's range, which the
// reader would refuse, is a problem too.
std::size_t EncodeInto(const GameState& cs, std::string& buffer, std::string& problem, bool wholeLines = true,
                       bool checkRanges = false) {
    // The cells are only read here.
    GameState& s = const_cast<GameState&>(cs);
    const auto& vars = StateVars();
    const auto& layout = SaveLayout();
    const auto& plan = PlanOf(s);
    char* const base = reinterpret_cast<char*>(&s);
    Writer w(buffer);
    bool outOfRange = false;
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
                    // A reset cell lies within its range unless the line says otherwise.
                    const bool whole =
                        wholeLines && !line.resetForm.empty() && (!checkRanges || line.resetReads);
                    int lines = whole ? resetFor(j, 1) : 0;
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
                        auto put = [&](auto* cell) {
                            w.item(*cell, first);
                            if (checkRanges && item.range && !Holds(*cell, *item.range)) outOfRange = true;
                        };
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
    if (problem.empty() && checkRanges && (outOfRange || !VolumesBeyondLayoutInRange(s)))
        problem = kWriteFailed;
    return problem.empty() ? w.used() : 0;
}

} // namespace

Encoded EncodeSaveFile(const GameState& s) {
    Encoded e;
    e.bytes.resize(EncodeInto(s, e.bytes, e.problem));
    return e;
}

std::string_view EncodeSaveFileInto(const GameState& s, std::string& buffer, std::string& problem) {
    problem.clear();
    const std::size_t used = EncodeInto(s, buffer, problem);
    return std::string_view(buffer.data(), used);
}

Encoded EncodeSaveFileItemByItem(const GameState& s) {
    Encoded e;
    e.bytes.resize(EncodeInto(s, e.bytes, e.problem, false));
    return e;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path, std::string& buffer) {
    // A state the reader would refuse is not written: the previous file stays.
    std::string problem;
    const std::size_t used = EncodeInto(s, buffer, problem, true, true);
    if (!problem.empty()) return problem;
    if (!ReplaceFile(path, std::string_view(buffer.data(), used))) return std::string(kWriteFailed);
    return std::nullopt;
}

std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path) {
    std::string buffer;
    return WriteSaveFile(s, path, buffer);
}

} // namespace ink::save
