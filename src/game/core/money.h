#pragma once
// Numbers as the windows print them. Large amounts: myriad units (1万2000) or comma groups
// (12,000), as the player chose; no unit is appended, callers add "円", "册" or "人".
#include <cstdint>
#include <optional>
#include <string>

namespace ink {

struct GameState;

// numberStyle: 0 myriad units, anything else comma groups. An empty amount gives the empty text.
std::string FormatMoney(int numberStyle, std::optional<int64_t> amount);
std::string FormatMoney(const GameState& s, std::optional<int64_t> amount);

// A skill or other single-precision value as the windows print it: "12", "12.5".
std::string SkillText(float v);

} // namespace ink
