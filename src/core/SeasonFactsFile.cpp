/*
 * Converts season facts to and from the bytes of their file and checks them against the geometry
 * limits. Decoding works from the outside in: the size of the first record, the layout version,
 * the conference count, the exact file size, the names, and last the numeric limits through
 * SeasonFactsProblem. It stops at the first problem and returns that text instead of the facts.
 * Encoding checks nothing itself, so its caller must pass facts for which SeasonFactsProblem
 * returns an empty text.
 */
#include "core/SeasonFactsFile.h"

#include <array>

#include "core/RecordFile.h"

namespace gs {

namespace {

// Ten words of two bytes fill the 20-byte first record exactly; the decoder's size check covers
// the header loop only while that holds.
constexpr std::size_t kHeaderWords = 10;

// One inclusive range for an int member of SeasonFacts, reached through a member pointer so that a
// single loop can check them all.
struct Limit {
  int SeasonFacts::*fact;
  int low;
  int high;
  const char* what;
};

// The order here decides which problem is reported when several facts are out of range. The last
// text of each entry follows the value in the message, as in "170 tracked teams, 1..160 allowed".
constexpr std::array<Limit, 6> kLimits = {{
    {&SeasonFacts::year, kFirstSeasonYear, kLastSeasonYear, "year"},
    {&SeasonFacts::trackedTeams, 1, kMaxTrackedTeams, "tracked teams"},
    {&SeasonFacts::otherTeams, 0, kMaxOtherTeams, "further opponents"},
    {&SeasonFacts::weeks, 1, kMaxWeeks, "weeks"},
    {&SeasonFacts::firstWeek, 0, 1, "as the number of the first week"},
    {&SeasonFacts::postseasonGames, 0, kMaxPostseasonGames, "postseason games"},
}};

// Strips only the blanks at the end; blanks inside or in front of a name stay, and a name of
// blanks alone becomes empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// Also serves facts that were never in a file, which is why it checks the conference count and
// name lengths that DecodeSeasonFacts has already settled by the time it calls this.
std::string SeasonFactsProblem(const SeasonFacts& facts) {
  for (const Limit& limit : kLimits) {
    const int value = facts.*(limit.fact);
    if (value < limit.low || value > limit.high) {
      return std::to_string(value) + " " + limit.what + ", " + std::to_string(limit.low) + ".." +
             std::to_string(limit.high) + " allowed";
    }
  }
  if (facts.ConferenceCount() < 1 || facts.ConferenceCount() > kMaxConferences) {
    return std::to_string(facts.ConferenceCount()) + " conferences, 1.." +
           std::to_string(kMaxConferences) + " allowed";
  }
  for (int c = 1; c <= facts.ConferenceCount(); ++c) {
    const std::string& name = facts.conferences[static_cast<std::size_t>(c - 1)];
    if (name.empty()) return "conference " + std::to_string(c) + " has no name";
    if (name.size() > static_cast<std::size_t>(kConferenceNameLength)) {
      return "conference " + std::to_string(c) + " has a name of more than " +
             std::to_string(kConferenceNameLength) + " characters";
    }
  }
  return {};
}

std::variant<SeasonFacts, std::string> DecodeSeasonFacts(const std::string& bytes) {
  // Must come before the header loop, which reads 20 bytes without looking at the size again.
  if (bytes.size() < kSeasonFactsRecordLength) {
    return "record 1: " + std::to_string(bytes.size()) + " bytes, a whole record is 20";
  }
  std::array<int, kHeaderWords> word{};
  for (std::size_t i = 0; i < kHeaderWords; ++i) {
    word[i] = GetInt16(reinterpret_cast<const unsigned char*>(bytes.data()) + 2 * i);
  }
  if (word[0] != kSeasonFactsVersion) {
    return "record 1: layout version " + std::to_string(word[0]) + ", this program reads " +
           std::to_string(kSeasonFactsVersion);
  }
  SeasonFacts facts;
  facts.year = word[1];
  facts.trackedTeams = word[2];
  facts.otherTeams = word[3];
  facts.weeks = word[4];
  facts.firstWeek = word[5];
  facts.postseasonGames = word[6];
  facts.hasFactsFile = true;
  // The count is a signed word from the file, so it is checked before it enters the size
  // calculation: a count of -2 would turn into a huge unsigned number there.
  const int conferences = word[7];
  if (conferences < 1 || conferences > kMaxConferences) {
    return "record 1: " + std::to_string(conferences) + " conferences, 1.." +
           std::to_string(kMaxConferences) + " allowed";
  }
  // One header record plus one for each conference: 9 conferences make 20 x 10 = 200 bytes. The
  // exact match also guarantees that each substr below gets a full 20 bytes.
  const std::size_t expected = kSeasonFactsRecordLength * static_cast<std::size_t>(conferences + 1);
  if (bytes.size() != expected) {
    return "record 1: " + std::to_string(conferences) + " conferences make " +
           std::to_string(expected) + " bytes, the file has " + std::to_string(bytes.size());
  }
  for (int c = 1; c <= conferences; ++c) {
    // The header takes record 0 of this offset calculation, so conference 1 starts at byte 20 and
    // conference 2 at byte 40.
    facts.conferences.push_back(Trimmed(bytes.substr(
        kSeasonFactsRecordLength * static_cast<std::size_t>(c), kSeasonFactsRecordLength)));
    if (facts.conferences.back().empty()) {
      return "record " + std::to_string(c + 1) + ": conference " + std::to_string(c) +
             " has no name";
    }
  }
  // The conference count and names have passed by now, so what can still fail is one of the six
  // numbers of record 1, as the prefix says.
  if (std::string problem = SeasonFactsProblem(facts); !problem.empty()) {
    return "record 1: " + problem;
  }
  return facts;
}

// The buffer starts out all blanks, which pads the names. A name of more than 20 characters would
// run into the next record or lengthen the file.
std::string EncodeSeasonFacts(const SeasonFacts& facts) {
  std::string bytes(
      kSeasonFactsRecordLength * static_cast<std::size_t>(facts.ConferenceCount() + 1), ' ');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  const std::array<int, kHeaderWords> word = {kSeasonFactsVersion,
                                              facts.year,
                                              facts.trackedTeams,
                                              facts.otherTeams,
                                              facts.weeks,
                                              facts.firstWeek,
                                              facts.postseasonGames,
                                              facts.ConferenceCount(),
                                              0,
                                              0};
  for (std::size_t i = 0; i < kHeaderWords; ++i) PutInt16(p + 2 * i, word[i]);
  for (int c = 1; c <= facts.ConferenceCount(); ++c) {
    // Replaces as many characters as the name has, so the buffer keeps its length and the
    // following records stay in place.
    bytes.replace(kSeasonFactsRecordLength * static_cast<std::size_t>(c),
                  facts.conferences[static_cast<std::size_t>(c - 1)].size(),
                  facts.conferences[static_cast<std::size_t>(c - 1)]);
  }
  return bytes;
}

}  // namespace gs
