#pragma once
// Character counts of UTF-8 texts, as the windows count characters.
#include <string>

namespace ink {

inline int Utf8Length(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// The first n characters of the text (all of it when it is shorter).
inline std::string Utf8Prefix(const std::string& s, int n) {
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

} // namespace ink
