// The studio figures: the player and the four assistants, 16 x 32 each, walking in four directions
// and sitting at their desks. Every frame is a head on a body, drawn facing left and mirrored for
// the directions that face right, then outlined.
#include <initializer_list>
#include <string_view>

#include "artwork.h"
#include "palette.h"
#include "studio/sheet_layout.h"

namespace art {
namespace sheet = ink::sheet;

namespace {

using Rows = std::initializer_list<std::string_view>;

// Colours of one appearance, which keyFor hands out for the letters of the head and body patterns.
struct Look {
    Color hair, hairShade, shirt, shirtShade, pants, pantsShade, shoes, extra, extraShade;
};

// 0 player, 1..4 the assistants by picture number.
const Look kLooks[5] = {
    {rgb(0x7a4528), rgb(0x55301c), pal::red, pal::redShade, pal::blue, pal::blueShade, rgb(0x5a3a2c),
     pal::white, pal::grey2},
    {rgb(0x30293c), rgb(0x1f1a28), pal::green, pal::greenShade, rgb(0xb89a6a), rgb(0x8e744c), rgb(0x4a3a30),
     pal::white, pal::grey2},
    {rgb(0x5a3a24), rgb(0x3e2818), pal::yellow, pal::yellowShade, rgb(0x6a5a8a), rgb(0x4c4068), rgb(0x3a3040),
     pal::blue, pal::blueShade},
    {pal::grey2, pal::grey3, rgb(0x4b5a8c), rgb(0x374270), rgb(0x3d466a), rgb(0x2c3350), rgb(0x3a3040),
     pal::white, pal::grey1},
    {rgb(0x9a4430), rgb(0x6e2c20), pal::pink, pal::pinkShade, pal::purple, pal::purpleShade, rgb(0x7a3a4a),
     pal::white, pal::grey2},
};

// Heads, facing left: the face seen three-quarters from the front, and the back of the head.
// Keys: h/H hair, s/S skin, e eye, k cheek, m mouth, q/Q cap or band, M moustache.
// clang-format off
const Rows kHeadFront[5] = {
    {"...h..h.h...",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhshhsshhhhh",
     "hsssssssHhhh",
     ".sessessShhh",
     ".sessessshhh",
     ".ksssskssHh.",
     "..sssmssss..",
     "...sssss...."},
    {"............",
     "...hhhhhhh..",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     ".hhhhhhhhhhh",
     ".sssshhhhhhh",
     ".sessessShhh",
     ".sessessshhh",
     ".ksssskssHh.",
     "..sssmssss..",
     "...sssss...."},
    {"...qqqqqq...",
     "..qqqqqqqq..",
     ".qqqqqqqqqQ.",
     ".QQQQQQQQQQQ",
     ".hhhhhhhhhQQ",
     ".sssssshhhh.",
     ".sessessShh.",
     ".sessessshh.",
     ".ksssskssh..",
     "..sssmssss..",
     "...sssss...."},
    {"............",
     "....ssss....",
     "..sssssssss.",
     ".sssssssshhh",
     ".qqqqqqqqqqq",
     ".sssssssshhh",
     ".sessessShhh",
     ".sessessshhh",
     ".sssssssshh.",
     "..MMMMMssh..",
     "...sssss...."},
    {"...hhhhhh...",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhssssssHhhh",
     "hsessessShhh",
     "hsessessshhh",
     "hksssskssHhh",
     "h.sssmsssHhh",
     "...sssss.hHh",
     ".........hh."},
};

// One head per appearance, indexed like kHeadFront and 12 columns wide; frameLeft uses these for
// the Back view. Appearance 4 has a twelfth row for longer hair.
const Rows kHeadBack[5] = {
    {"...h..h.h...",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "SHhhhhhhhhhh",
     "sHhhhhhhhhhh",
     ".hhhhhhhhhh.",
     "..HhhhhhhH..",
     "...sssss...."},
    {"............",
     "...hhhhhhh..",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     ".hhhhhhhhhhh",
     ".hhhhhhhhhhh",
     "SHhhhhhhhhhh",
     "sHhhhhhhhhhh",
     ".hhhhhhhhhh.",
     "..HhhhhhhH..",
     "...sssss...."},
    {"...qqqqqq...",
     "..qqqqqqqq..",
     ".qqqqqqqqqq.",
     ".QQQQQQQQQQ.",
     "..QqqqqqqQ..",
     ".hhhQQQQhhh.",
     "SHhhhhhhhhh.",
     "sHhhhhhhhhh.",
     ".hhhhhhhhhh.",
     "..HhhhhhhH..",
     "...sssss...."},
    {"............",
     "....ssss....",
     "..sssssssss.",
     ".hssssssssh.",
     ".qqqqqqqqqqq",
     ".hhhhhhhhhqq",
     "Shhhhhhhhhqq",
     "shhhhhhhhhh.",
     ".hhhhhhhhhh.",
     "..HhhhhhhH..",
     "...sssss...."},
    {"...hhhhhh...",
     "..hhhhhhhhh.",
     ".hhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhhhhhhhqhhh",
     "hhhhhhhqqhhh",
     "SHhhhhhhHhhh",
     "sHhhhhhhhhhh",
     "hhhhhhhhhhhh",
     "hhhhhhhhhhhh",
     ".hhhhhhhhhh.",
     "..hhhhhhhh.."},
};

// Bodies, facing left, from row 11 of the frame down to the feet on row 30.
// Keys: c/C shirt, D shirt crease, s/S skin, p/P trousers, b/B shoes.
const Rows kBodyFrontStand = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "...cccccccCCC...",
    "...ccDccccCCC...",
    "...ccDccccCDC...",
    "...ccDccccCDC...",
    "...ccDccccCDC...",
    "...ss.pppppPS...",
    ".....ppppppP....",
    ".....ppp.PPP....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    ".....ppp.PP.....",
    "....bbbb.BB.....",
    "....bbbb.BBB....",
};
// The first front step, chosen for walking column 16: the legs apart and one arm swung out.
const Rows kBodyFrontStepA = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "..ccccccccCCC...",
    "..cccDccccCCC...",
    "..cccDccccCDC...",
    ".cccDcccccCDC...",
    ".ss.DcccccCDC...",
    ".ss...pppppPSS..",
    ".....ppppppP....",
    ".....ppp.PPP....",
    "....ppp...PP....",
    "....ppp...PP....",
    "....ppp...PP....",
    "...ppp.....PP...",
    "...ppp.....PP...",
    "...ppp.....PP...",
    "..ppp......PP...",
    ".bbbb......BBB..",
    ".bbbb.......BB..",
};
// The second front step, chosen for any walking column other than 0 and 16; the leading leg is
// drawn in the trouser shade.
const Rows kBodyFrontStepB = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "...cccccccCCC...",
    "...ccDccccCCCC..",
    "...ccDccccCDCC..",
    "...ccDccccC.CC..",
    "...ccDccccC.SS..",
    "...ss.pppppP....",
    ".....ppppppP....",
    ".....PPP.ppp....",
    ".....PP..ppp....",
    "....PP...ppp....",
    "....PP...ppp....",
    "...PP.....ppp...",
    "...PP.....ppp...",
    "..PP......ppp...",
    "..PP......ppp...",
    ".BBB.....bbbb...",
    ".BB......bbbb...",
};
// The back view standing still, used for column 0 of rows 0 and 32.
const Rows kBodyBackStand = {
    "......sss.......",
    "....CccccCC.....",
    "...CcccccccC....",
    "...CcccccccCC...",
    "...CcccccccCC...",
    "...CDcccccDCC...",
    "...CDcccccDCC...",
    "...CDcccccDCC...",
    "...SS.PPPPPPS...",
    ".....PPpppPP....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....ppp.ppp....",
    ".....PPP.PPP....",
    "....bbbb.bbb....",
    "....bbbb.bbb....",
};
// The first back step, chosen for walking column 16.
const Rows kBodyBackStepA = {
    "......sss.......",
    "....CccccCC.....",
    "...CcccccccC....",
    "..CCcccccccCC...",
    "..CDcccccccCC...",
    "..CDcccccccDCC..",
    "..SDcccccccDCC..",
    "..SS.ccccccDSS..",
    "......PPPPPPSS..",
    ".....PPpppPP....",
    ".....ppp.ppp....",
    "....ppp...ppp...",
    "....ppp...ppp...",
    "....ppp...ppp...",
    "...ppp.....ppp..",
    "...ppp.....ppp..",
    "...ppp.....PPP..",
    "...PPP.....bbb..",
    "..bbbb.....bbb..",
    "..bbbb..........",
};
// The second back step, chosen for the other walking columns.
const Rows kBodyBackStepB = {
    "......sss.......",
    "....CccccCC.....",
    "...CcccccccC....",
    "...CcccccccCCC..",
    "...CDccccccCDC..",
    "..CCDccccccCDC..",
    "..CCDccccccCSS..",
    "..SS.cccccc.SS..",
    "..SS..PPPPPP....",
    ".....PPpppPP....",
    ".....ppp.ppp....",
    "....ppp...ppp...",
    "....ppp...ppp...",
    "....ppp...ppp...",
    "....ppp....ppp..",
    "...ppp.....ppp..",
    "...PPP.....ppp..",
    "...bbb.....PPP..",
    "...bbb....bbbb..",
    "..........bbbb..",
};

// Sitting behind a desk, facing the viewer (left): from row 15 down. Hands on the desk at the left.
const Rows kBodyDeskFrontWork1 = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "..ccccccccCCC...",
    ".cccDccccCCCC...",
    "ssccDcccccCCC...",
    "ssc.DccccCCC....",
    "....pppppppP....",
    "...ppppppppP....",
    "...ppppppppP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "..bbbb..BBBB....",
    "..bbbb..BBB.....",
    "................",
};
// The second working frame, used at row 32; its head is drawn one pixel lower than in the first.
const Rows kBodyDeskFrontWork2 = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "...cccccccCCC...",
    "..ccDccccCCCC...",
    ".cccDcccccCCC...",
    "sscDccccCCCC....",
    "ss..pppppppP....",
    "...ppppppppP....",
    "...ppppppppP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "..bbbb..BBBB....",
    "..bbbb..BBB.....",
    "................",
};
// The idle pose for rows 64 and 96; at row 96 the same body gets a lowered head with closed eyes.
const Rows kBodyDeskFrontIdle = {
    "......sss.......",
    "....ccccccC.....",
    "...cccccccCC....",
    "...cccccccCCC...",
    "...ccDccccCCC...",
    "...ccDccccCCC...",
    "..sssDcccsssC...",
    "....pppppppP....",
    "...ppppppppP....",
    "...ppppppppP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "...ppp...PPP....",
    "..bbbb..BBBB....",
    "..bbbb..BBB.....",
    "................",
};
// Sitting at a desk with the back to the viewer (facing up-left): from row 15 down.
const Rows kBodyDeskBackWork1 = {
    "......sss.......",
    "...CcccccCC.....",
    "..CcccccccCC....",
    ".SCcccccccCC....",
    ".SCDccccccCCC...",
    "..CDccccccCCC...",
    "..CDccccccDCC...",
    "...PPPPPPPPP....",
    "...PPPPPPPPP....",
    "...PPP...PPP....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...bbb...bbb....",
    "...bbb...bbb....",
    "................",
};
// The second working frame seen from behind, used at row 32.
const Rows kBodyDeskBackWork2 = {
    "......sss.......",
    "...CcccccCC.....",
    "..CcccccccCC....",
    "..CcccccccCC....",
    "SSCDccccccCCC...",
    "..CDccccccCCC...",
    "..CDccccccDCC...",
    "...PPPPPPPPP....",
    "...PPPPPPPPP....",
    "...PPP...PPP....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...bbb...bbb....",
    "...bbb...bbb....",
    "................",
};
// The idle pose from behind for rows 64 and 96; at row 96 the head nods.
const Rows kBodyDeskBackIdle = {
    "......sss.......",
    "...CcccccCC.....",
    "..CcccccccCC....",
    "..CcccccccCCC...",
    "..CDccccccDCC...",
    "..CDccccccDCC...",
    "..SDccccccDSS...",
    "...PPPPPPPPP....",
    "...PPPPPPPPP....",
    "...PPP...PPP....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...ppp...ppp....",
    "...bbb...bbb....",
    "...bbb...bbb....",
    "................",
};
// clang-format on

std::function<Color(char)> keyFor(const Look& lk, bool eyesClosed) {
    // The lambda keeps its own copy of the look and the eye flag, so it stays valid after keyFor
    // returns.
    return [lk, eyesClosed](char ch) -> Color {
        switch (ch) {
        case 'h':
            return lk.hair;
        case 'H':
            return lk.hairShade;
        case 's':
            return pal::skin;
        case 'S':
            return pal::skinShade;
        case 'e':
            // Closed eyes take the skin shade, so the eye pixels blend into the face.
            return eyesClosed ? pal::skinShade : pal::ink;
        case 'k':
            return pal::blush;
        case 'm':
            return rgb(0xb8605a);
        case 'q':
            return lk.extra;
        case 'Q':
            return lk.extraShade;
        case 'M':
            // The moustache uses the hair shade.
            return lk.hairShade;
        case 'c':
            return lk.shirt;
        case 'C':
            return lk.shirtShade;
        case 'D':
            // The crease and the shoe shade are both mixed toward ink, with 80 and 100 as the
            // amounts passed to mix.
            return mix(lk.shirtShade, pal::ink, 80);
        case 'p':
            return lk.pants;
        case 'P':
            return lk.pantsShade;
        case 'b':
            return lk.shoes;
        case 'B':
            return mix(lk.shoes, pal::ink, 100);
        default:
            // A letter with no colour comes out magenta.
            return rgb(0xff00ff);
        }
    };
}

// Chooses between the front and back head tables.
enum class View { Front, Back };

// One frame facing left: the body from `bodyTop` down and the head with its top at `headTop`.
Image frameLeft(int appearance, View view, const Rows& body, int bodyTop, int headTop, int headShift,
                bool eyesClosed) {
    // `appearance` indexes five-entry tables, so it must be 0..4.
    const Look& lk = kLooks[appearance];
    Image img(sheet::kFigureWidth, sheet::kFigureHeight);
    // The body is drawn first with open-eye colours, then the head is drawn over it, so the head
    // covers any rows the two share. The outline comes last so it traces the combined shape.
    img.pattern(0, bodyTop, body, keyFor(lk, false));
    const Rows& head = view == View::Front ? kHeadFront[appearance] : kHeadBack[appearance];
    // The head starts at x 2, so its 12 columns fit the 16-pixel frame; a shift of -1 moves it one
    // pixel left.
    img.pattern(2 + headShift, headTop, head, keyFor(lk, eyesClosed));
    img.outlineOutside(pal::ink);
    return img;
}

} // namespace

Image figureFrame(int appearance, int column, int row) {
    // Which way the frame faces: rows 0 and 32 walk away from the viewer, 64 and 96 towards it;
    // rows 32 and 64 face right.
    if (column < sheet::kDeskColumnBack) {
        // With rows 32 apart, row 0 gives 0, 32 gives 1, 64 gives 2 and 96 gives 3.
        int dir = row / 32; // 0 up-left, 1 up-right, 2 down-right, 3 down-left
        View view = dir < 2 ? View::Back : View::Front;
        // Frames are drawn facing left, so the two right-facing directions are mirrored.
        bool mirror = dir == 1 || dir == 2;
        const Rows* body = nullptr;
        // Column 0 stands, column 16 takes step A and any other walking column takes step B.
        if (view == View::Front)
            body = column == 0 ? &kBodyFrontStand : column == 16 ? &kBodyFrontStepA : &kBodyFrontStepB;
        else
            body = column == 0 ? &kBodyBackStand : column == 16 ? &kBodyBackStepA : &kBodyBackStepB;
        // Walking frames draw the head one pixel lower (top 2 instead of 1). For example, column
        // 16 at row 64 gives dir 2: the front view, step A, head top 2, mirrored.
        int bob = column == 0 ? 0 : 1;
        Image f = frameLeft(appearance, view, *body, 11, 1 + bob, 0, false);
        return mirror ? f.mirrored() : f;
    }
    // Desk poses. The player's back view faces up-right (the flat's desk) and front view down-left
    // (the studio's desk); the assistants' back view faces up-left and front view down-right.
    bool player = appearance == 0;
    // Rows 0 and 32 are the working frames and rows 64 and 96 the idle ones; `second` marks rows
    // 32 and 96.
    bool work = row < 64;
    bool second = row == 32 || row == 96;
    Image f;
    if (column == sheet::kDeskColumnFront) {
        const Rows& body = work ? (second ? kBodyDeskFrontWork2 : kBodyDeskFrontWork1) : kBodyDeskFrontIdle;
        bool dozing = !work && second;
        // The head top is 5, plus 1 when dozing (row 96) or on the second working frame (row 32);
        // the eyes are closed only when dozing.
        f = frameLeft(appearance, View::Front, body, 15, 5 + (dozing ? 1 : 0) + (work && second ? 1 : 0), 0,
                      dozing);
        // The player's front desk frame keeps the left-facing drawing, while the assistants' is
        // mirrored.
        return player ? f : f.mirrored();
    }
    const Rows& body = work ? (second ? kBodyDeskBackWork2 : kBodyDeskBackWork1) : kBodyDeskBackIdle;
    bool nod = !work && second;
    // At row 96 the back view nods, with the head one pixel lower and one pixel to the left.
    f = frameLeft(appearance, View::Back, body, 15, 5 + (nod ? 1 : 0), nod ? -1 : 0, false);
    // Only the player's back desk frame is mirrored, the reverse of the front desk frame.
    return player ? f.mirrored() : f;
}

// Each appearance gets its own block. Columns and rows step by one frame size and are passed on as
// pixel offsets within the block, which is why figureFrame tests columns 0 and 16 and divides the
// row by 32.
Image drawFigures() {
    Image out(sheet::kFigureBlockWidth * sheet::kFigureBlockCount, 4 * sheet::kFigureHeight);
    for (int a = 0; a < sheet::kFigureBlockCount; ++a)
        for (int col = 0; col < sheet::kFigureBlockWidth; col += sheet::kFigureWidth)
            for (int row = 0; row < 4 * sheet::kFigureHeight; row += sheet::kFigureHeight)
                out.draw(figureFrame(a, col, row), sheet::kFigureBlockWidth * a + col, row);
    return out;
}

} // namespace art
