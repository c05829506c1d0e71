#pragma once
// Who makes the game and where its web page is: the one place that names them. The About window
// shows them and opens the page.
namespace ink {

inline constexpr const char* kMakerWebAddress = "https://www.inkmoor.example/";
inline constexpr const char* kMakerWebLabel = "www.inkmoor.example";
inline constexpr const char* kMakerLine = "Pelbrook 制作";

} // namespace ink
