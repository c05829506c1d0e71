/*
 * Keeps the comic record table. ComicRows cuts the stored count to the table's capacity, and the
 * room checks add one row for each busy work slot that has no record yet. The two Record functions
 * take the next row through TakeRow and copy the slot's shared fields through CopyFromSlot. A
 * finished comic also frees its slot and returns its points, while a serial leaves its slot as it
 * is.
 */
#include "production/comic_records.h"

#include "production/work_slots.h"
#include "state/table.h"

namespace ink {

int ComicRows(const GameState& s) {
    if (s.ComicCount < 0) return 0;
    return s.ComicCount < Capacity(s.ComicTitle) ? s.ComicCount : Capacity(s.ComicTitle);
}

bool ComicExists(const GameState& s, int n) {
    return n >= 0 && n < ComicRows(s);
}

bool ComicTitleTaken(const GameState& s, const std::string& title) {
    const int rows = ComicRows(s);
    for (int i = 0; i < rows; ++i)
        if (s.ComicTitle[i] == title) return true;
    return false;
}

bool ComicTableHasRoom(const GameState& s) {
    return s.ComicCount >= 0 && s.ComicCount < Capacity(s.ComicTitle);
}

namespace {

// The rows the records need for what they hold and for every comic being drawn that has none yet.
int RowsWithSlots(const GameState& s) {
    // Starts from the raw ComicCount; both callers reject a negative count first. Each busy slot
    // adds a row, except a serial whose first installment went out, which RecordSerialComic has
    // already recorded. For example, 10 records and three busy slots, one of them a started
    // serial, need 12 rows.
    int rows = s.ComicCount;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!SlotBusy(s, slot)) continue;
        const bool recorded = s.SlotKind[slot] == SLOT_KIND_SERIAL && s.SlotSerialStarted[slot] != 0;
        if (!recorded) ++rows;
    }
    return rows;
}

} // namespace

bool ComicTableHasRoomForNewComic(const GameState& s) {
    if (s.ComicCount < 0) return false;
    // For a 50-row table, 48 records and two pending slots give 51 > 50, so no new comic is
    // allowed.
    return RowsWithSlots(s) + 1 <= Capacity(s.ComicTitle);
}

bool ComicRowsForSlots(const GameState& s) {
    return s.ComicCount >= 0 && RowsWithSlots(s) <= Capacity(s.ComicTitle);
}

namespace {

// The fields that every record copies from its slot.
void CopyFromSlot(GameState& s, int n, int slot, const std::string& today) {
    s.ComicSource[n] = s.SlotSource[slot];
    for (int j = 0; j <= 2; ++j) {
        s.ComicSettingTheme[n][j] = s.SlotSettingTheme[slot][j];
        s.ComicSettingLevel[n][j] = s.SlotSettingLevel[slot][j];
    }
    // The record table is indexed [position][comic], while the slot table is indexed
    // [slot][position].
    for (int p = 0; p <= 3; ++p) s.ComicElementRow[p][n] = s.SlotElementRow[slot][p];
    s.ComicScore[n] = s.SlotScore[slot];
    s.ComicStartDate[n] = today;
}

double ElementValueAt(const GameState& s, int category, int row) {
    // A category or row outside ElementValue counts as 0 and adds nothing to the base value.
    if (category < 0 || category >= static_cast<int>(s.ElementValue.size())) return 0;
    if (row < 0 || row >= static_cast<int>(s.ElementValue[category].size())) return 0;
    return s.ElementValue[category][row];
}

} // namespace

int RecordFinishedComic(GameState& s, int slot, const std::string& title, const std::string& today) {
    if (slot < 0 || slot >= kSlotCount) return -1;
    const int n = TakeRow(s.ComicCount, s.ComicTitle);
    if (n < 0) return -1;
    s.ComicTitle[n] = title;
    CopyFromSlot(s, n, slot, today);
    for (int j = 0; j <= 2; ++j) s.ComicSettingUsed[n][j] = s.DraftSettingUsed[j];
    for (int k = 0; k <= 5; ++k) s.ComicRating[n][k] = s.SlotRating[slot][k];
    const bool commission = s.SlotKind[slot] == SLOT_KIND_COMMISSION;
    // For a commission, this state is replaced by COMMISSION_SENT below, so a commission leaves
    // the call marked as sent.
    s.ComicState[n] = commission ? COMIC_STATE_COMMISSION_DONE : COMIC_STATE_FINISHED;
    // Zeroing the slot's points before the recount lets RecountFreeWorkPoints count them as free.
    s.SlotWorkPoints[slot] = 0;
    RecountFreeWorkPoints(s);
    double base = 0;
    for (int p = 0; p <= 3; ++p) base += ElementValueAt(s, p, s.SlotElementRow[slot][p]);
    s.ComicBaseValue[n] = Bounded(base, ranges::kReal);
    if (commission) {
        s.ComicCommissioned[n] = 1;
        s.ComicCommissionMagazine[n] = s.SlotMagazine[slot];
        s.ComicState[n] = COMIC_STATE_COMMISSION_SENT;
    }
    // Every read of the slot, including the element rows for the base value, comes before the slot
    // is cleared.
    ClearWorkSlot(s, slot);
    s.WinRebuild[6] = 1;
    s.WinRebuild[11] = 1;
    return n;
}

int RecordSerialComic(GameState& s, int slot, const std::string& today, int64_t installmentFee) {
    if (slot < 0 || slot >= kSlotCount) return -1;
    const int n = TakeRow(s.ComicCount, s.ComicTitle);
    if (n < 0) return -1;
    s.ComicTitle[n] = s.SlotTitle[slot];
    CopyFromSlot(s, n, slot, today);
    // The current settings start at the slot's levels; a serial's record gets no ratings and no
    // used settings here.
    for (int j = 0; j <= 2; ++j) s.ComicSettingCurrent[n][j] = s.SlotSettingLevel[slot][j];
    s.ComicState[n] = COMIC_STATE_SERIAL_RUNNING;
    s.ComicMagazine[n] = s.SlotMagazine[slot];
    s.ComicInstallments[n] = 1;
    s.ComicInstallmentFee[n] = installmentFee;
    return n;
}

} // namespace ink
