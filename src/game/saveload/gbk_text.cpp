#include "saveload/gbk_text.h"

#include <cerrno>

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
    return convert(toGbk_, utf8, gbk);
}

bool GbkText::decode(std::string_view gbk, std::string& utf8) {
    if (isAscii(gbk)) {
        utf8.assign(gbk);
        return true;
    }
    return convert(fromGbk_, gbk, utf8);
}

} // namespace ink::save
