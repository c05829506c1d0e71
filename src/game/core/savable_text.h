#pragma once
// Whether a text the player types can go into a save file, whose texts are in the GBK code page.
#include <string_view>

namespace ink {

// False for a text with a character that GBK has no code for (emoji, Hangul, rare CJK characters).
bool SavableText(std::string_view utf8);

// What the name window and the title windows say to such a text.
inline constexpr const char* kUnsavableName = "姓名中有无法使用的文字，请换一个姓名。";
inline constexpr const char* kUnsavableTitle = "标题中有无法使用的文字，请换一个标题。";

} // namespace ink
