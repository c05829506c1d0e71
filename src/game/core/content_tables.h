#pragma once
// The game's constant tables: comic elements, themes, novels, existing works, magazines and
// publishers, outings, side jobs, training courses, assistant candidates, the popularity vote and
// the asset ranking. The new-game set-up builds them row by row through one append procedure per
// table; rows are numbered in the order they are appended, and that number is what the rest of the
// game stores.
//
// Every append writes the row at the table's counter and advances the counter. It returns the row,
// or -1 when the table is full; a full table is left exactly as it was.
#include <cstdint>
#include <string_view>

#include "state/game_state.h"

namespace ink {

// Element categories.
inline constexpr int ELEMENT_FORMAT = 0;
inline constexpr int ELEMENT_AUDIENCE = 1;
inline constexpr int ELEMENT_GENRE = 2;

// Comic material.
int AddFormatElement(GameState& s, std::string_view name, double value);
int AddAudienceElement(GameState& s, std::string_view name, double value);
int AddGenreElement(GameState& s, std::string_view name, double value);
// A theme given knowledge points above 0 is marked known; otherwise ThemeKnown stays as it was.
int AddTheme(GameState& s, int id, std::string_view name, double knowledge, double factor);
int AddNovel(GameState& s, std::string_view title, int publisher, int popularity,
             std::string_view description);
int AddExistingWork(GameState& s, std::string_view title, int fame, int popularity,
                    std::string_view description);

void BuildComicElements(GameState& s); // page formats, readerships, genres
void BuildExistingWorks(GameState& s);
void BuildNovels(GameState& s);
void BuildThemes(GameState& s);

// Magazines and publishers. The names and the attributes are written in two passes over the same
// rows; each pass starts from MagazineCount 0. publisherIndex is the publisher's number minus 1.
int AddMagazine(GameState& s, std::string_view publisherName, std::string_view magazineName,
                int publisherIndex);
int SetMagazineAttributes(GameState& s, int publisher, int number, int frequency, int deadlineDay,
                          double volumeShare, double standard, int seriesCount, int64_t volumePrice,
                          std::string_view description, int64_t fee);

void BuildMagazines(GameState& s); // both passes

// Timed activities.
int AddOuting(GameState& s, int minutes, int64_t cost, int defaultOption, std::string_view name,
              std::string_view spareText, std::string_view statusText, std::string_view titleText, int id);
int AddSideJob(GameState& s, int minutes, int64_t pay, double staminaCost, std::string_view name,
               std::string_view spareText, std::string_view statusText, std::string_view titleText, int id);
int AddTrainingCourse(GameState& s, int minutes, int64_t cost, double stamina, std::string_view name,
                      std::string_view reserved, std::string_view description, std::string_view titleText,
                      std::string_view statusText, int kind);

void BuildTrainingCourses(GameState& s);
void BuildOutings(GameState& s);
void BuildSideJobs(GameState& s);

// People.
int AddAssistantCandidate(GameState& s, std::string_view name, std::string_view comment, int workPoints,
                          int picture);
int AddVoteEntry(GameState& s, std::string_view name, double chance);
// The row's step is its starting assets / 200,000 and never changes afterwards.
int AddAssetRankEntry(GameState& s, std::string_view name, std::string_view occupation, int64_t assets);

void BuildCandidates(GameState& s);
void BuildVoteEntries(GameState& s);
void BuildAssetRanking(GameState& s); // row 0, the player, takes PlayerMoney as it stands

} // namespace ink
