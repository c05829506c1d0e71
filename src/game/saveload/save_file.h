#pragma once
// The save file: the whole saved state as comma-separated items in the layout's order, texts in
// GBK. A save is written to a temporary file beside the target and renamed over it; a load reads
// the whole file and checks it before anything of the running game changes.
#include <optional>
#include <string>
#include <string_view>

#include "saveload/save_layout.h"
#include "state/game_state.h"

namespace ink::save {

// The file's bytes for the state, or the message that says why it cannot be saved (a text that
// the file's code page cannot hold, or a table count past its capacity).
struct Encoded {
    std::string bytes;
    std::string problem; // empty when the bytes are good
};
Encoded EncodeSaveFile(const GameState& s);
// The same into the first bytes of `buffer`, which keeps its memory for the next call: the file's
// bytes, or empty with the problem set.
std::string_view EncodeSaveFileInto(const GameState& s, std::string& buffer, std::string& problem);
// The same with every item written on its own: what the writer's lines of reset cells, written
// whole, must agree with byte for byte.
Encoded EncodeSaveFileItemByItem(const GameState& s);

// Reads the file's items over the state: every variable the file covers takes the file's value,
// every other keeps its own. Returns the reason when the file is damaged; the state then holds
// the items read so far, so callers read into a state they can throw away.
std::optional<std::string> DecodeSaveFile(std::string_view bytes, GameState& s);
// The same reading with every item taken through the general tokenizer, one at a time: what the
// reader's quick way through the common forms must agree with, byte for byte and fault for fault.
std::optional<std::string> DecodeSaveFileItemByItem(std::string_view bytes, GameState& s);

// Empties the counts a decode reads back and the counters CheckCounters checks: everything of a
// state that a decode reads before writing it. A state kept for loading into is decoded into again
// after this, without emptying all of it.
void ClearCounters(GameState& s);

// Copies every item a cleanly decoded file covered from `from` into `to` and leaves every other
// variable of `to` as it was: the same as decoding the file again over `to`, without reading it twice.
void CopyDecodedItems(const GameState& from, GameState& to);

// Why an item's value lies outside its variable's range (a number past its bounds, a text longer
// than its window allows), or nullopt when it lies within.
std::optional<std::string> OutOfRange(const Cell& cell, const VarRange& range);
// Every saved element of the state outside its range, as "Name(i, j)": empty for a state that
// saves to a file the reader takes.
std::vector<std::string> RangeProblems(const GameState& s);

// Why a state that decoded cleanly cannot be played though every item lies in its range, and the
// item the fault stands on, as a place in that state.
struct ItemFault {
    const void* item = nullptr;
    std::string what;
};

// The counters the game indexes its tables with, checked against the tables' capacities.
std::optional<ItemFault> CheckCounters(const GameState& s);

// The message of a refused file whose fault stands on the item that begins on `line`.
std::string FaultOnLine(int line, const std::string& what);
// The line on which the item at `item`, a place in the state `s` that `bytes` decoded into, begins:
// the file is read again into `s`, item by item, up to that item. 0 when the file does not reach it.
// Only a refusal asks, so a load that is taken reads its file once.
int LineOfItem(std::string_view bytes, GameState& s, const void* item);
// The message of a fault found in the state `s` that `bytes` decoded into, naming the item's line.
std::string RefusalOf(std::string_view bytes, GameState& s, const ItemFault& fault);

// Writes the bytes to a temporary file in the target's folder and renames it over the target, so
// the previous file stays whole unless the new one was written completely.
// A symbolic link is written through: the file it names is replaced and the link stays.
bool ReplaceFile(const std::string& path, std::string_view bytes);

// A game with every table full saves to about 10 MB; anything far larger is no save file and is
// not read into memory.
inline constexpr std::size_t kLargestSaveFile = 64u << 20;
inline constexpr const char* kTooLarge = "这个文件太大，不是本游戏的存档文件。";
inline constexpr const char* kNotASaveFile = "这个文件不是本游戏的存档文件。";

// Reads a save file whole: only a regular file (not a pipe, a device or a folder), and never more
// than kLargestSaveFile bytes, whatever size the file claims. nullopt on success, else the message.
std::optional<std::string> ReadSaveFileBytes(const std::string& path, std::string& bytes);
// The same into the first `size` bytes of `buffer`, which is made larger when the file needs it and
// never smaller: a buffer kept from one save or load to the next keeps its memory.
std::optional<std::string> ReadSaveFileInto(const std::string& path, std::string& buffer, std::size_t& size);

// The message of a failed write.
inline constexpr const char* kWriteFailed = "关闭文件时发生了错误，请再尝试一次。";

// Saves the state to the file: nullopt on success, else the message to show. The file's bytes are
// put together in `buffer`, whose memory a caller that saves again keeps for the next save.
std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path, std::string& buffer);
std::optional<std::string> WriteSaveFile(const GameState& s, const std::string& path);

} // namespace ink::save
