/*
 * Reports whether UTF-8 text converts to GBK in full: pure ASCII passes at once, other text runs
 * through iconv in 256-byte output chunks whose bytes are thrown away, since only success matters.
 */
#include "core/savable_text.h"

#include <cerrno>

#include <iconv.h>

namespace ink {

bool SavableText(std::string_view utf8) {
    bool ascii = true;
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x80) ascii = false;
    if (ascii) return true;
    const iconv_t cd = iconv_open("GBK", "UTF-8");
    // A converter that cannot be opened counts as unsavable.
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char* src = const_cast<char*>(utf8.data());
    std::size_t srcLeft = utf8.size();
    bool ok = true;
    // Any other error, such as EILSEQ for a character GBK lacks, ends the loop with false.
    while (ok && srcLeft > 0) {
        char buf[256];
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        // E2BIG only asks for another round.
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) && errno != E2BIG)
            ok = false;
    }
    iconv_close(cd);
    return ok;
}

} // namespace ink
