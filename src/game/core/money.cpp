#include "core/money.h"

#include <charconv>
#include <cstdlib>

#include "state/game_state.h"

namespace ink {

std::string FormatMoney(int numberStyle, std::optional<int64_t> amount) {
    if (!amount) return {};
    const bool negative = *amount < 0;
    // Magnitude as digits, without overflow at the most negative number.
    std::string digits = std::to_string(*amount);
    if (negative) digits.erase(0, 1);

    const bool myriad = numberStyle == 0;
    const std::size_t group = myriad ? 4 : 3;
    std::string out = negative ? "-" : "";
    if (digits.size() <= group) return out + digits;

    // Amounts of sixteen digits and more keep the extra digits in the leftmost group (myriad).
    static const char* const units[] = {"", "万", "亿", "兆"};
    std::size_t groups = (digits.size() + group - 1) / group;
    if (myriad && groups > 4) groups = 4;
    const std::size_t lead = digits.size() - (groups - 1) * group;
    out += digits.substr(0, lead);
    for (std::size_t g = 1; g < groups; ++g) {
        out += myriad ? units[groups - g] : ",";
        out += digits.substr(lead + (g - 1) * group, group);
    }
    return out;
}

std::string FormatMoney(const GameState& s, std::optional<int64_t> amount) {
    return FormatMoney(s.SettingNumberStyle, amount);
}

std::string SkillText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace ink
