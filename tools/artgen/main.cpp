// artgen: draws every picture and makes every sound the game reads, into Graphic/ and Sound/ of the
// given folder. With --expect it checks that exactly the listed files were written (the build's
// list of outputs); with --review it also writes a contact sheet and previews of the two rooms.
//
//   artgen <folder> [--expect <list file>] [--review <folder>]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "artwork.h"
#include "review.h"
#include "studio_art.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Collects every output under root. write keeps going after a failure so that every problem is
// printed, and it only clears ok.
struct Outputs {
    fs::path root;
    std::set<std::string> written;
    bool ok = true;

    void write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        fs::path p = root / rel;
        if (!writeFile(p.string(), bytes)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", p.string().c_str());
            ok = false;
        }
        // The path is recorded even when the write failed. A second write of the same path has
        // already overwritten the file and is reported as an error.
        if (!written.insert(rel).second) {
            std::fprintf(stderr, "artgen: %s written twice\n", rel.c_str());
            ok = false;
        }
    }
};

// Splits the colour sheet into the mask sheet (black where opaque, white where clear) and the
// colour sheet (black where clear).
void splitSheet(const Image& sheet, Image& mask, Image& colour) {
    // Both pictures start clear and then every pixel is set, so neither output holds a transparent
    // pixel.
    mask = Image(sheet.width(), sheet.height());
    colour = Image(sheet.width(), sheet.height());
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            bool opaque = sheet.opaqueAt(x, y);
            mask.set(x, y, opaque ? rgb(0x000000) : rgb(0xffffff));
            colour.set(x, y, opaque ? sheet.at(x, y) : rgb(0x000000));
        }
}

bool checkExpected(const fs::path& listFile, const std::set<std::string>& written) {
    std::ifstream in(listFile);
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read %s\n", listFile.string().c_str());
        return false;
    }
    std::set<std::string> expected;
    // Blank lines and lines starting with '#' are skipped; the set drops duplicate entries.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') expected.insert(line);
    bool ok = true;
    // Both directions are checked in full, so every mismatch is printed before the result is
    // returned.
    for (const std::string& e : expected)
        if (!written.count(e)) {
            std::fprintf(stderr, "artgen: %s is listed but was not made\n", e.c_str());
            ok = false;
        }
    for (const std::string& w : written)
        if (!expected.count(w)) {
            std::fprintf(stderr, "artgen: %s was made but is not listed in %s\n", w.c_str(),
                         listFile.string().c_str());
            ok = false;
        }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen <folder> [--expect <list file>] [--review <folder>]\n");
        return 2;
    }
    fs::path root = argv[1], expect, review;
    // Options are read in pairs; a repeated option keeps its last value.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--expect")
            expect = argv[i + 1];
        else if (opt == "--review")
            review = argv[i + 1];
        else {
            std::fprintf(stderr, "artgen: unknown option %s\n", opt.c_str());
            return 2;
        }
    }
    // Errors from create_directories are left in ec and not checked; a folder that could not be
    // made shows up later as a write failure.
    std::error_code ec;
    fs::create_directories(root / "Graphic", ec);
    fs::create_directories(root / "Sound", ec);

    // The pictures, in the order the contact sheet shows them.
    std::vector<Picture> pictures;
    pictures.push_back({"Title.bmp", drawTitle()});
    pictures.push_back({"kabe.bmp", drawWallpaper()});
    // Kept in an array because the review previews need the flat and studio rooms again.
    Image rooms[3] = {drawFlatRoom(), drawStudioRoom(), drawSpareRoom()};
    pictures.push_back({"Heya1.bmp", rooms[0]});
    pictures.push_back({"Heya2.bmp", rooms[1]});
    pictures.push_back({"Heya3.bmp", rooms[2]});
    // The full sheet is kept for the contact sheet, which shows it in place of the black-filled
    // colour sheet.
    Image sheet = drawSheet(), mask, colour;
    splitSheet(sheet, mask, colour);
    pictures.push_back({"GraphicM.bmp", mask});
    pictures.push_back({"GraphicC.bmp", colour});
    // The three groups are appended after the fixed pictures, each in the order its function
    // returns them.
    for (auto* group : {&drawPeoplePictures, &drawToolbarPictures, &drawWindowPictures})
        for (Picture& p : (*group)()) pictures.push_back(std::move(p));

    Outputs out;
    out.root = root;
    // Each picture is encoded with its own colour for clear pixels.
    for (const Picture& p : pictures) out.write("Graphic/" + p.file, encodeBmp(p.image, p.clear));
    out.write("Sound/Gold.wav", synthCoin());
    out.write("Sound/Up.wav", synthBlip());
    // The list check runs only when every file was written.
    if (!out.ok) return 1;
    if (!expect.empty() && !checkExpected(expect, out.written)) return 1;

    if (!review.empty()) {
        fs::create_directories(review, ec);
        std::vector<ReviewItem> items;
        for (const Picture& p : pictures)
            items.push_back({p.file, p.file == "GraphicC.bmp" ? sheet : p.image});
        // The contact sheet is written first. Each preview's writePng is called before the &&, so
        // it is still attempted after an earlier failure.
        bool ok = writePng((review / "contact-sheet.png").string(), contactSheet(items));
        // Only houses 0 and 1 get a preview, built from the first two rooms and the split sheet
        // and enlarged three times.
        for (int house = 0; house < 2; ++house) {
            Image preview = composeRoomPreview(house, rooms[house], mask, colour);
            std::string name = house == 0 ? "room-flat.png" : "room-studio.png";
            ok = writePng((review / name).string(), preview.scaled(3)) && ok;
        }
        if (!ok) {
            std::fprintf(stderr, "artgen: cannot write the review pictures in %s\n", review.string().c_str());
            return 1;
        }
    }
    return 0;
}
