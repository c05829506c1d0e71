#include "saveload/gbk_text.h"

#include <cerrno>
#include <memory>

#include <iconv.h>

namespace ink::save {

namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

bool convert(void* handle, std::string_view in, std::string& out) {
    out.clear();
    auto cd = static_cast<iconv_t>(handle);
    if (cd == kNone) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, sizeof buf - dstLeft);
        // E2BIG only asks for another round; any other failure is a character without a code or a
        // broken sequence.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    out.append(buf, sizeof buf - dstLeft);
    return true;
}

// ---- Characters met before ----
// Both code pages code one character at a time, whatever stands around it, so a character's bytes
// in the other code page are asked of iconv once and kept. A text of characters whose bytes are
// known is converted without iconv; any other text (a character without a code, a broken sequence,
// a byte the quick way does not know) goes through iconv whole, as before, so that the two ways never
// differ. An entry holds up to three bytes, their number, and whether the character is known at all.

constexpr uint32_t kKnown = 1u << 31;
constexpr uint32_t kLengthShift = 24;

uint32_t Entry(std::string_view bytes) {
    uint32_t e = kKnown | static_cast<uint32_t>(bytes.size()) << kLengthShift;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        e |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    return e;
}

// Appends an entry's bytes; false for a character the other code page has no bytes for.
bool Append(uint32_t e, std::string& out) {
    const uint32_t length = (e >> kLengthShift) & 3u;
    if (length == 0) return false;
    for (uint32_t k = 0; k < length; ++k) out += static_cast<char>((e >> (8 * k)) & 0xFFu);
    return true;
}

// One table per direction and thread: the characters of the whole Basic Multilingual Plane by their
// number for GBK, and the double-byte codes by their two bytes for UTF-8.
struct Known {
    std::unique_ptr<uint32_t[]> toGbk{new uint32_t[0x10000]()};
    std::unique_ptr<uint32_t[]> fromGbk{new uint32_t[0x8000]()};
};
Known& known() {
    thread_local Known k;
    return k;
}

// The character a well-formed UTF-8 sequence of two or three bytes at `p` codes, and its length; 0
// for anything else (four bytes, a broken or overlong sequence, a surrogate).
int WellFormed(const unsigned char* p, std::size_t left, uint32_t& c) {
    auto cont = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    if (p[0] >= 0xC2 && p[0] <= 0xDF && left >= 2 && cont(p[1])) {
        c = (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
        return 2;
    }
    if (p[0] >= 0xE0 && p[0] <= 0xEF && left >= 3 && cont(p[1]) && cont(p[2])) {
        c = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
        return 3;
    }
    return 0;
}

} // namespace

GbkText::GbkText()
    : toGbk_(static_cast<void*>(iconv_open("GBK", "UTF-8"))),
      fromGbk_(static_cast<void*>(iconv_open("UTF-8", "GBK"))) {}

GbkText::~GbkText() {
    if (static_cast<iconv_t>(toGbk_) != kNone) iconv_close(static_cast<iconv_t>(toGbk_));
    if (static_cast<iconv_t>(fromGbk_) != kNone) iconv_close(static_cast<iconv_t>(fromGbk_));
}

bool GbkText::encode(std::string_view utf8, std::string& gbk) {
    if (isAscii(utf8)) {
        gbk.assign(utf8);
        return true;
    }
    if (quickEncode(utf8, gbk)) return true;
    return convert(toGbk_, utf8, gbk);
}

bool GbkText::decode(std::string_view gbk, std::string& utf8) {
    if (isAscii(gbk)) {
        utf8.assign(gbk);
        return true;
    }
    if (quickDecode(gbk, utf8)) return true;
    return convert(fromGbk_, gbk, utf8);
}

bool GbkText::quickEncode(std::string_view utf8, std::string& gbk) {
    if (static_cast<iconv_t>(toGbk_) == kNone) return false;
    uint32_t* table = known().toGbk.get();
    gbk.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    std::string one;
    while (p != end) {
        if (*p < 0x80) {
            gbk += static_cast<char>(*p++);
            continue;
        }
        uint32_t c = 0;
        const int length = WellFormed(p, static_cast<std::size_t>(end - p), c);
        if (length == 0) return false;
        uint32_t& e = table[c];
        if (e == 0) {
            const bool coded =
                convert(toGbk_, std::string_view(reinterpret_cast<const char*>(p), length), one);
            // One or two bytes for the character, or none.
            e = coded && !one.empty() && one.size() <= 2 ? Entry(one) : coded ? 0 : Entry({});
            if (e == 0) return false;
        }
        if (!Append(e, gbk)) return false;
        p += length;
    }
    return true;
}

bool GbkText::quickDecode(std::string_view gbk, std::string& utf8) {
    if (static_cast<iconv_t>(fromGbk_) == kNone) return false;
    uint32_t* table = known().fromGbk.get();
    utf8.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
    const auto* end = p + gbk.size();
    std::string one;
    while (p != end) {
        if (*p < 0x80) {
            utf8 += static_cast<char>(*p++);
            continue;
        }
        // A double-byte code: a lead byte from 0x81 to 0xFE and any byte after it.
        if (*p == 0x80 || *p == 0xFF || end - p < 2) return false;
        uint32_t& e = table[(p[0] - 0x81u) << 8 | p[1]];
        if (e == 0) {
            const bool coded = convert(fromGbk_, std::string_view(reinterpret_cast<const char*>(p), 2), one);
            // One character of two or three bytes, or none; anything else is for iconv to read whole.
            uint32_t c = 0;
            const bool single = coded && !one.empty() &&
                                WellFormed(reinterpret_cast<const unsigned char*>(one.data()), one.size(),
                                           c) == static_cast<int>(one.size());
            e = single ? Entry(one) : coded ? 0 : Entry({});
            if (e == 0) return false;
        }
        if (!Append(e, utf8)) return false;
        p += 2;
    }
    return true;
}

} // namespace ink::save
