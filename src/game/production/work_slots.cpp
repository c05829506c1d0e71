/*
 * Keeps the six production slots. A slot counts as busy while its progress is above 0, and the
 * counting, free-slot and free-point helpers all use that test. BeginNewComic stores the new-comic
 * mode in WinMode[5] before opening the kind chooser, and SetUpWorkSlot takes its creation mode
 * from that entry. FillAdaptedSlot marks the first free slot busy, rolls its settings and work,
 * scores it through RateComicInSlot, and then calls SetUpWorkSlot. RateComicInSlot writes the
 * slot's six ratings and returns the score kept with it.
 */
#include "production/work_slots.h"

#include <algorithm>

#include "core/game.h"
#include "core/shell.h"
#include "production/comic_records.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

bool SlotBusy(const GameState& s, int slot) {
    return slot >= 0 && slot < kSlotCount && s.SlotProgress[slot] > 0;
}

int CountBusySlots(const GameState& s) {
    int busy = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (SlotBusy(s, slot)) ++busy;
    return busy;
}

int FirstFreeSlot(const GameState& s) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!SlotBusy(s, slot)) return slot;
    return -1;
}

void RecountFreeWorkPoints(GameState& s) {
    int allotted = 0;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (SlotBusy(s, slot)) allotted += s.SlotWorkPoints[slot];
    s.PlayerWorkPointsFree = s.PlayerWorkPoints - allotted;
}

int DrawWorkSpread(Game& game) {
    // Int(rnd·50) gives 0..49 and 0..20 are negated, so 140 + spread gives 120..189 points of work
    // before the addend.
    int r = static_cast<int>(Int(game.Rnd() * 50));
    if (r <= 20) r = -r;
    return r;
}

double RateComicInSlot(Game& game, int slot, double x1, double x2, double x3) {
    auto& s = game.state();
    const double D = s.SkillDrawing, C = s.SkillCulture, I = s.SkillIdea, K = s.SkillKnowledge,
                 R = s.SkillCreativity;
    const double V = x1 + x2 + x3;
    (void)game.Rnd(); // drawn and dropped before the score's own draws
    // A draw of 1 adds 1 to all six ratings.
    const double a = Int(game.Rnd() * 3) == 1 ? 1 : 0;
    const double raw[6] = {
        D / 4 + a,
        (C + I + K + R) / 4 / 32 + V / 16 + a,
        R / 4 + a,
        (I + I) / 2 / 4 + a,
        (R + D + C) / 3 / 4 + a,
        (I + D) / 2 / 4 + a,
    };
    double sum = 0;
    for (int k = 0; k <= 5; ++k) {
        // Each rating is rounded down, capped at 9 and held above -kReal, and is stored only for a
        // slot 0..5.
        double rating = static_cast<double>(Int(raw[k]));
        if (rating >= 9) rating = 9;
        if (rating < -ranges::kReal) rating = -ranges::kReal; // a damaged factor's
        if (slot >= 0 && slot < kSlotCount) s.SlotRating[slot][k] = rating;
        sum += rating;
    }
    int q = static_cast<int>(Int(game.Rnd() * 12));
    // For example, ratings summing to 30 with V = 12 score 30/5·12/6 = 12, plus fame, plus q.
    if (q == 0) q = 50;
    // Every score of a comic comes from here, and a slot or record holds it within its range.
    return Bounded((sum / 5) * (V / 6) + s.PlayerFame + q, ranges::kReal);
}

namespace {

const char* DefaultTitle(int mode, int source) {
    static const char* const titles[3][3] = {
        {"新的漫画", "漫画(未授权的小说)", "漫画(已授权的小说)"},
        {"出版社委托的短篇漫画", "短篇漫画(未授权的小说)", "短篇漫画(已授权的小说)"},
        {"连载漫画", "连载漫画(未授权的小说)", "连载漫画(已授权的小说)"},
    };
    // The row is chosen by creation mode and the column by source; original and plagiarised share
    // column 0.
    const int column = source == COMIC_SOURCE_UNLICENSED_NOVEL ? 1
                       : source == COMIC_SOURCE_LICENSED_NOVEL ? 2
                                                               : 0;
    return titles[mode][column];
}

bool MagazineRow(const GameState& s, int magazine) {
    return magazine >= 0 && magazine < Capacity(s.MagazineDealState);
}

} // namespace

void SetUpWorkSlot(Game& game, int slot) {
    auto& s = game.state();
    if (slot < 0 || slot >= kSlotCount) return;
    int mode = s.WinMode[5];
    // A mode outside 0..2 is treated as a new comic.
    if (mode < CREATION_MODE_NEW || mode > CREATION_MODE_SERIAL) mode = CREATION_MODE_NEW;
    switch (mode) {
    case CREATION_MODE_NEW:
        s.SlotKind[slot] = SLOT_KIND_NEW;
        s.SlotDaysLeft[slot] = -1;
        break;
    case CREATION_MODE_COMMISSION:
        s.SlotKind[slot] = SLOT_KIND_COMMISSION;
        s.SlotDaysLeft[slot] = 10;
        // A damaged file's commissioning magazine past the table is not carried into the slot,
        // whose magazine a later save must hold.
        if (MagazineRow(s, s.MagazineCommissioning)) {
            s.SlotMagazine[slot] = s.MagazineCommissioning;
            s.MagazineDealState[s.MagazineCommissioning] = DEAL_COMMISSION_OPEN;
        }
        break;
    case CREATION_MODE_SERIAL: {
        s.SlotKind[slot] = SLOT_KIND_SERIAL;
        const int m = s.SerialTalkMagazine;
        const int d = MagazineRow(s, m) ? s.MagazineDeadlineDay[m] : 0;
        // The magazine's deadline weekday of the week after next.
        s.SlotDaysLeft[slot] = 7 - (s.ClockWeekday + 1) + (d + 1) + 7;
        s.SerialTalkState = SERIAL_TALK_TITLE;
        s.SlotCurrent = slot;
        s.SlotMagazine[slot] = m;
        break;
    }
    }
    s.SlotTitle[slot] = DefaultTitle(mode, s.SlotSource[slot]);
    s.WinRebuild[6] = 1;
    // The recount comes first, so the new slot gets whatever the other busy slots leave, or 0 if
    // that is negative.
    RecountFreeWorkPoints(s);
    s.SlotWorkPoints[slot] = std::max(0, s.PlayerWorkPointsFree);
}

void FillAdaptedSlot(Game& game, int source, int rating, double workAddend) {
    auto& s = game.state();
    const int slot = FirstFreeSlot(s);
    if (slot < 0) return;
    // Progress 0.1 makes the slot busy, so the recount in SetUpWorkSlot counts it.
    s.SlotProgress[slot] = 0.1;
    // t can be negative, and a setting with a negative theme adds no knowledge value below.
    const int t = static_cast<int>(Int(s.ThemeCount * game.Rnd() - 2));
    double level[3];
    for (int j = 0; j <= 2; ++j) {
        s.SlotSettingTheme[slot][j] = t + j;
        // Each level is 10 plus a multiple of 7, and is also copied to DraftSettingLevel.
        level[j] = 7.0 * Int(rating * game.Rnd()) + 10;
        s.DraftSettingLevel[j] = level[j];
    }
    for (int j = 0; j <= 2; ++j) s.SlotSettingLevel[slot][j] = level[j];
    const int r = DrawWorkSpread(game);
    // For example, a spread of -5 with an addend of 20 needs 155 points.
    s.SlotWorkNeeded[slot] = static_cast<double>(Int(140 + r + workAddend));
    s.SlotSource[slot] = source;
    double v[3] = {0, 0, 0};
    for (int j = 0; j <= 2; ++j)
        if (s.SlotSettingTheme[slot][j] >= 0) v[j] = (5.0 * rating + 5.0 * Int(rating * game.Rnd())) / 4;
    s.SlotScore[slot] = RateComicInSlot(game, slot, v[0], v[1], v[2]);
    SetUpWorkSlot(game, slot);
}

void ClearWorkSlot(GameState& s, int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    s.SlotProgress[slot] = 0;
    s.SlotDaysLeft[slot] = 0;
    s.SlotWorkPoints[slot] = 0;
    s.SlotExtensions[slot] = 0;
    s.SlotReservedB[slot] = 0;
    s.SlotSource[slot] = 0;
    s.SlotSerialStarted[slot] = 0;
    s.SlotComic[slot] = 0;
}

void BeginNewComic(Game& game) {
    auto& s = game.state();
    s.SlotActiveCount = CountBusySlots(s);
    // A seventh comic is refused, as is any comic when the comic table has no room left for it.
    if (s.SlotActiveCount >= kSlotCount) {
        ShowMessage(game, "同时可制作的漫画数量是6部。", s.GameTitle);
        return;
    }
    // Every comic started must find its record when it is finished.
    if (!ComicTableHasRoomForNewComic(s)) {
        ShowMessage(game, kComicTableFullText, s.GameTitle);
        return;
    }
    // Tutorial step 4 moves to 5.
    if (s.TutorialStep == 4) {
        s.TutorialStep = 5;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    s.WinMode[5] = CREATION_MODE_NEW;
    game.windows().showModal(FormId::KindChooser);
}

} // namespace ink
