#pragma once
// The blue header band that the dialogs share: a filled shape with a centred white bold heading.
#include <string>

#include "ui/form.h"

namespace ink {

struct HeaderBand {
    const char* label = "Label1"; // the heading label's name (index 0)
    int heightTw = 330;
    int textTopTw = 165;
};
// The slimmer band of the publishing dialogs, whose heading is Label3.
inline constexpr HeaderBand kSlimHeaderBand{"Label3", 300, 150};

// Adds Shape1(0) and the heading label at the top-left margin of the window.
void AddDialogHeader(Form& f, int widthTw, const std::string& text, const HeaderBand& band = {});

} // namespace ink
