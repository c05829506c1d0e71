/*
 * Builds the header band: a filled Shape1(0) at the top-left margin with the given width and band
 * height, and the heading label placed at band.textTopTw, 255 twips high.
 */
#include "core/dialog_header.h"

namespace ink {

void AddDialogHeader(Form& f, int widthTw, const std::string& text, const HeaderBand& band) {
    f.add(ControlKind::Shape, "Shape1", 0)
        .at(120, 120, widthTw, band.heightTw)
        .back(colors::HeaderBlue)
        .filled = true;
    f.add(ControlKind::Label, band.label, 0)
        .at(120, band.textTopTw, widthTw, 255)
        .text(text)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
}

} // namespace ink
