#include "datatool/Sample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

#include "core/DateCodes.h"
#include "datatool/Fields.h"

namespace gs::datatool {

namespace {

// ---- the teams ----

struct TrackedTeam {
  std::string_view name;
  // Also the index into kConferenceGames and kConferenceBase, so a new code needs an entry in
  // both.
  int conference;  // 1996 conference code
};

// Ids 1..80: by conference, alphabetical within each.
constexpr std::array<TrackedTeam, 80> kTrackedTeamList = {{
    {"Clemson", 1},
    {"Duke", 1},
    {"Florida State", 1},
    {"Georgia Tech", 1},
    {"Maryland", 1},
    {"NC State", 1},
    {"North Carolina", 1},
    {"Virginia", 1},
    {"Wake Forest", 1},
    {"Boston College", 2},
    {"Miami (FL)", 2},
    {"Pittsburgh", 2},
    {"Rutgers", 2},
    {"Syracuse", 2},
    {"Virginia Tech", 2},
    {"West Virginia", 2},
    {"Illinois", 3},
    {"Indiana", 3},
    {"Iowa", 3},
    {"Michigan", 3},
    {"Michigan State", 3},
    {"Minnesota", 3},
    {"Northwestern", 3},
    {"Ohio State", 3},
    {"Penn State", 3},
    {"Purdue", 3},
    {"Wisconsin", 3},
    {"Baylor", 4},
    {"Colorado", 4},
    {"Iowa State", 4},
    {"Kansas", 4},
    {"Kansas State", 4},
    {"Missouri", 4},
    {"Nebraska", 4},
    {"Oklahoma", 4},
    {"Oklahoma State", 4},
    {"Texas", 4},
    {"Texas A&M", 4},
    {"Texas Tech", 4},
    {"Houston", 5},
    {"Louisville", 5},
    {"Memphis", 5},
    {"Southern Miss", 5},
    {"Army", 6},
    {"Notre Dame", 6},
    {"Arizona", 7},
    {"Arizona State", 7},
    {"California", 7},
    {"Oregon", 7},
    {"Oregon State", 7},
    {"Stanford", 7},
    {"UCLA", 7},
    {"USC", 7},
    {"Washington", 7},
    {"Washington St", 7},
    {"Alabama", 8},
    {"Arkansas", 8},
    {"Auburn", 8},
    {"Florida", 8},
    {"Georgia", 8},
    {"Kentucky", 8},
    {"LSU", 8},
    {"Mississippi", 8},
    {"Mississippi St", 8},
    {"South Carolina", 8},
    {"Tennessee", 8},
    {"Vanderbilt", 8},
    {"Air Force", 9},
    {"BYU", 9},
    {"Colorado State", 9},
    {"Fresno State", 9},
    {"Hawaii", 9},
    {"New Mexico", 9},
    {"Rice", 9},
    {"San Diego St", 9},
    {"San Jose State", 9},
    {"TCU", 9},
    {"Utah", 9},
    {"UTEP", 9},
    {"Wyoming", 9},
}};

// The team's id follows from its place in the list: entry 0 is id kTrackedTeams + 1. Inserting a
// name shifts the ids of those after it.
struct OtherTeam {
  std::string_view name;
  bool subdivision;  // a smaller-division school: weaker, and no betting line
};

// Ids 81..140, alphabetical.
constexpr std::array<OtherTeam, 60> kOtherTeamList = {{
    {"Akron", false},
    {"Appalachian St", true},
    {"Arkansas State", false},
    {"Ball State", false},
    {"Boise State", false},
    {"Bowling Green", false},
    {"Central Fla.", false},
    {"Central Mich.", false},
    {"Chattanooga", true},
    {"Cincinnati", false},
    {"Delaware", true},
    {"E. Kentucky", true},
    {"East Carolina", false},
    {"East Tenn. St", true},
    {"Eastern Mich.", false},
    {"Furman", true},
    {"Ga. Southern", true},
    {"Idaho", false},
    {"Idaho State", true},
    {"James Madison", true},
    {"Kent", false},
    {"Louisiana Tech", false},
    {"Marshall", true},
    {"McNeese State", true},
    {"Miami (OH)", false},
    {"Montana", true},
    {"Montana State", true},
    {"Murray State", true},
    {"Navy", false},
    {"NE Louisiana", false},
    {"Nevada", false},
    {"New Mexico St", false},
    {"Nicholls State", true},
    {"North Texas", false},
    {"Northern Ill.", false},
    {"Northern Iowa", true},
    {"Ohio", false},
    {"Richmond", true},
    {"Sam Houston St", true},
    {"SF Austin", true},
    {"SMU", false},
    {"Southern Utah", true},
    {"SW Louisiana", false},
    {"Temple", false},
    {"The Citadel", true},
    {"Toledo", false},
    {"Tulane", false},
    {"Tulsa", false},
    {"UAB", false},
    {"UNLV", false},
    {"Utah State", false},
    {"Villanova", true},
    {"VMI", true},
    {"W. Carolina", true},
    {"W. Kentucky", true},
    {"Weber State", true},
    {"Western Mich.", false},
    {"William & Mary", true},
    {"Wofford", true},
    {"Youngstown St", true},
}};

constexpr std::array<std::string_view, 17> kBowlNames = {
    "Las Vegas", "Aloha", "Liberty", "Holiday",      "Independence", "Sun",
    "Copper",    "Peach", "Alamo",   "Hall of Fame", "Gator",        "Citrus",
    "Cotton",    "Rose",  "Fiesta",  "Sugar",        "Orange"};

// Conference games each member plays, by 1996 conference code (index 0 unused).
constexpr std::array<int, 10> kConferenceGames = {0, 8, 6, 8, 8, 3, 0, 8, 8, 8};

// Members are tracked team ids. The two teams of a conference pairing come from the same group.
struct Group {
  std::vector<int> members;
  int games;  // conference games per member: a round robin when members - 1
};

// The previous season's conferences, which differ from 1996's: the Big Eight and the
// Southwest Conference, a smaller WAC and no Conference USA.
struct PreviousGroup {
  // Names must be spelled exactly as in kTrackedTeamList, as TrackedId compares whole names and
  // gives 0 for one it does not find.
  std::vector<std::string_view> members;
  int games;
};

// Each tracked team belongs in exactly one group, because its number of games and its choice of
// other opponents depend on it. The last group, with 0 games, collects teams without a conference
// schedule. SeasonPairings only pairs tracked teams across groups outside conference play, so
// teams in that group do not meet each other.
std::vector<PreviousGroup> PreviousGroups() {
  return {
      {{"Clemson", "Duke", "Florida State", "Georgia Tech", "Maryland", "NC State",
        "North Carolina", "Virginia", "Wake Forest"},
       8},
      {{"Boston College", "Miami (FL)", "Pittsburgh", "Rutgers", "Syracuse", "Virginia Tech",
        "West Virginia"},
       6},
      {{"Illinois", "Indiana", "Iowa", "Michigan", "Michigan State", "Minnesota", "Northwestern",
        "Ohio State", "Penn State", "Purdue", "Wisconsin"},
       8},
      {{"Colorado", "Iowa State", "Kansas", "Kansas State", "Missouri", "Nebraska", "Oklahoma",
        "Oklahoma State"},
       7},
      {{"Baylor", "Houston", "Rice", "TCU", "Texas", "Texas A&M", "Texas Tech"}, 6},
      {{"Arizona", "Arizona State", "California", "Oregon", "Oregon State", "Stanford", "UCLA",
        "USC", "Washington", "Washington St"},
       8},
      {{"Alabama", "Arkansas", "Auburn", "Florida", "Georgia", "Kentucky", "LSU", "Mississippi",
        "Mississippi St", "South Carolina", "Tennessee", "Vanderbilt"},
       8},
      {{"Air Force", "BYU", "Colorado State", "Fresno State", "Hawaii", "New Mexico",
        "San Diego St", "UTEP", "Utah", "Wyoming"},
       8},
      {{"Army", "Notre Dame", "Louisville", "Memphis", "Southern Miss", "San Jose State"}, 0},
  };
}

// The teams, conferences and calendar a simulated season is made of: the 1996 sample's, or
// a larger one of another year (see LargeGeometry).
struct SampleGeometry {
  SeasonFacts facts;
  std::vector<std::string> tracked;  // team t at t - 1
  std::vector<int> conference;       // of team t at t - 1
  std::vector<std::string> others;   // team T + k at k - 1
  std::vector<bool> subdivision;     // of team T + k at k - 1
  std::vector<std::string> bowls;    // postseason game b at b - 1
  std::vector<int> conferenceGames;  // per member, by conference code (index 0 unused)
  std::vector<double> conferenceBase;
  std::string firstSaturday;          // the date of stored week 1
  std::string previousFirstSaturday;  // of the previous season

  int Tracked() const { return facts.trackedTeams; }
  int Others() const { return facts.otherTeams; }
  int Weeks() const { return facts.weeks; }
  int LastTeam() const { return facts.LastTeamId(); }
  bool IsTracked(int id) const { return facts.IsTracked(id); }
};

// ---- random numbers ----

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // The SplitMix64 generator: the state moves by a fixed odd step and the result is a scrambled
  // copy of it. Unsigned 64-bit arithmetic wraps by definition, so a seed gives the same sequence
  // on every platform.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd; the
  // result is at least 0 and below 1.
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Gives 0 to n - 1; n must be positive, as it is the divisor.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // Approximately normal: the sum of twelve uniforms, centred.
  double Normal(double mean, double deviation) {
    // Twelve uniforms have a mean of 6 and a variance of 12 * 1/12 = 1, so sum - 6 has a deviation
    // of 1 with no further scaling. Results stay within six deviations of the mean, and each call
    // uses twelve draws.
    double sum = 0;
    for (int i = 0; i < 12; ++i) sum += Uniform();
    return mean + (sum - 6.0) * deviation;
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    // A Fisher-Yates shuffle from the back: position i - 1 gets one of the first i items, itself
    // included. Lists of no or one item use no draw.
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t state_;
};

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int Round(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// ---- dates ----

std::string IsoText(const CivilDate& date) {
  // The fields are padded to a fixed width because AddDays cuts year, month and day at positions
  // 0, 5 and 8.
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// ---- the schedule ----

struct Pairing {
  int a, b;  // a is always a tracked team
  bool conference;
  // Stays 0 until AssignWeeks picks a week from 1 to kWeeks.
  int week = 0;
};

struct SeasonGroups {
  std::vector<Group> groups;
  std::vector<int> groupOf;  // of team t at t
};

SeasonGroups CurrentGroups(const SampleGeometry& g) {
  SeasonGroups season;
  season.groupOf.assign(static_cast<std::size_t>(g.Tracked()) + 1, 0);
  for (int code = 1; code <= g.facts.ConferenceCount(); ++code) {
    Group group{{}, g.conferenceGames[static_cast<std::size_t>(code)]};
    for (int t = 1; t <= g.Tracked(); ++t) {
      if (g.conference[static_cast<std::size_t>(t - 1)] == code) group.members.push_back(t);
    }
    season.groups.push_back(group);
  }
  for (std::size_t k = 0; k < season.groups.size(); ++k) {
    for (int t : season.groups[k].members)
      season.groupOf[static_cast<std::size_t>(t)] = static_cast<int>(k);
  }
  return season;
}

int TrackedId(std::string_view name) {
  for (std::size_t i = 0; i < kTrackedTeamList.size(); ++i) {
    if (kTrackedTeamList[i].name == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

SeasonGroups PreviousSeasonGroups() {
  SeasonGroups season;
  season.groupOf.assign(kTrackedTeamList.size() + 1, 0);
  for (const PreviousGroup& previous : PreviousGroups()) {
    Group group{{}, previous.games};
    for (std::string_view name : previous.members) group.members.push_back(TrackedId(name));
    season.groups.push_back(group);
  }
  for (std::size_t g = 0; g < season.groups.size(); ++g) {
    for (int t : season.groups[g].members)
      season.groupOf[static_cast<std::size_t>(t)] = static_cast<int>(g);
  }
  return season;
}

// Conference games: a round robin, or for larger conferences each member against the
// games / 2 nearest members on either side of a shuffled circle.
void ConferencePairings(const Group& group, Random& random, std::vector<Pairing>& pairings) {
  std::vector<int> members = group.members;
  // Shuffles a copy, so the group keeps its order while the circle below, and with it who meets
  // whom, differs from seed to seed.
  random.Shuffle(members);
  const int n = static_cast<int>(members.size());
  // With 7 members and 6 games everyone meets everyone, which makes 21 pairings.
  if (group.games >= n - 1) {
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j)
        pairings.push_back(
            {members[static_cast<std::size_t>(i)], members[static_cast<std::size_t>(j)], true});
    }
    return;
  }
  // Each member is paired with the next games / 2 on the circle and is itself picked by the games
  // / 2 before it, which adds up to games. With 11 members and 8 games, position 9 picks 10, 0, 1
  // and 2. The number of games must be even here, and since it is below n - 1 no pair comes up
  // twice.
  for (int i = 0; i < n; ++i) {
    for (int step = 1; step <= group.games / 2; ++step) {
      pairings.push_back({members[static_cast<std::size_t>(i)],
                          members[static_cast<std::size_t>((i + step) % n)], true});
    }
  }
}

std::vector<Pairing> SeasonPairings(const SampleGeometry& g, const SeasonGroups& season,
                                    Random& random) {
  const int tracked = g.Tracked(), others = g.Others();
  std::vector<Pairing> pairings;
  for (const Group& group : season.groups) ConferencePairings(group, random, pairings);
  std::vector<int> need(static_cast<std::size_t>(tracked) + 1);
  for (const Group& group : season.groups) {
    for (int t : group.members)
      need[static_cast<std::size_t>(t)] =
          11 - std::min(group.games, static_cast<int>(group.members.size()) - 1);
  }
  // A few teams play a twelfth game, as some did.
  std::vector<int> teams;
  for (int t = 1; t <= tracked; ++t) teams.push_back(t);
  random.Shuffle(teams);
  for (std::size_t extra = 0; extra < 6; ++extra) ++need[static_cast<std::size_t>(teams[extra])];
  std::vector<std::set<int>> opponents(static_cast<std::size_t>(tracked) + 1);
  for (const Pairing& p : pairings) {
    opponents[static_cast<std::size_t>(p.a)].insert(p.b);
    opponents[static_cast<std::size_t>(p.b)].insert(p.a);
  }
  std::vector<int> otherGames(static_cast<std::size_t>(others) + 1);
  auto addOther = [&](int t) {
    // The least used further opponent that t does not play yet, ties broken at random.
    int best = 0;
    for (int tries = 0, start = random.Below(others); tries < others; ++tries) {
      const int k = 1 + (start + tries) % others;
      if (opponents[static_cast<std::size_t>(t)].count(tracked + k)) continue;
      if (best == 0 ||
          otherGames[static_cast<std::size_t>(k)] < otherGames[static_cast<std::size_t>(best)])
        best = k;
    }
    ++otherGames[static_cast<std::size_t>(best)];
    opponents[static_cast<std::size_t>(t)].insert(tracked + best);
    pairings.push_back({t, tracked + best, false});
  };
  random.Shuffle(teams);
  for (int t : teams) {
    auto& left = need[static_cast<std::size_t>(t)];
    while (left > 0) {
      std::vector<int> partners;
      for (int u = 1; u <= tracked; ++u) {
        if (u != t && need[static_cast<std::size_t>(u)] > 0 &&
            season.groupOf[static_cast<std::size_t>(u)] !=
                season.groupOf[static_cast<std::size_t>(t)] &&
            !opponents[static_cast<std::size_t>(t)].count(u)) {
          partners.push_back(u);
        }
      }
      if (partners.empty() || random.Uniform() < 0.4) {
        addOther(t);
      } else {
        const int u =
            partners[static_cast<std::size_t>(random.Below(static_cast<int>(partners.size())))];
        opponents[static_cast<std::size_t>(t)].insert(u);
        opponents[static_cast<std::size_t>(u)].insert(t);
        --need[static_cast<std::size_t>(u)];
        pairings.push_back({t, u, false});
      }
      --left;
    }
  }
  return pairings;
}

// Gives every game a week in which neither team plays another: non-conference games
// mostly early, conference games mostly from week 4 on. Starts over in another order
// when a game finds no free week.
bool AssignWeeks(const SampleGeometry& g, std::vector<Pairing>& pairings, Random& random) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    random.Shuffle(pairings);
    std::vector<std::array<bool, kMaxWeeks + 1>> busy(static_cast<std::size_t>(g.LastTeam()) + 1);
    bool complete = true;
    for (Pairing& p : pairings) {
      std::vector<int> weeks;
      for (int w = 1; w <= g.Weeks(); ++w) {
        if (busy[static_cast<std::size_t>(p.a)][static_cast<std::size_t>(w)] ||
            busy[static_cast<std::size_t>(p.b)][static_cast<std::size_t>(w)])
          continue;
        const int weight = p.conference ? (w >= 4 ? 4 : 1) : (w <= 4 ? 6 : w <= 11 ? 2 : 1);
        weeks.insert(weeks.end(), static_cast<std::size_t>(weight), w);
      }
      if (weeks.empty()) {
        complete = false;
        break;
      }
      p.week = weeks[static_cast<std::size_t>(random.Below(static_cast<int>(weeks.size())))];
      busy[static_cast<std::size_t>(p.a)][static_cast<std::size_t>(p.week)] =
          busy[static_cast<std::size_t>(p.b)][static_cast<std::size_t>(p.week)] = true;
    }
    if (complete) return true;
  }
  return false;
}

// ---- results ----

struct Strength {
  std::vector<double> rating;     // points better than an average team, by id
  std::vector<double> rushShare;  // share of yards gained on the ground, by id
};

bool IsSubdivision(const SampleGeometry& g, int team) {
  return g.subdivision[static_cast<std::size_t>(team - g.Tracked() - 1)];
}

Strength Strengths(const SampleGeometry& g, Random& random) {
  Strength s;
  s.rating.assign(static_cast<std::size_t>(g.LastTeam()) + 1, 0.0);
  s.rushShare.assign(static_cast<std::size_t>(g.LastTeam()) + 1, 0.0);
  for (int t = 1; t <= g.LastTeam(); ++t) {
    double base;
    if (g.IsTracked(t)) {
      base =
          g.conferenceBase[static_cast<std::size_t>(g.conference[static_cast<std::size_t>(t - 1)])];
    } else {
      base = IsSubdivision(g, t) ? -20 : -8;
    }
    s.rating[static_cast<std::size_t>(t)] = random.Normal(base, 8);
    s.rushShare[static_cast<std::size_t>(t)] = 0.35 + 0.3 * random.Uniform();
  }
  return s;
}

bool HasLine(const SampleGeometry& g, int team) {
  return g.IsTracked(team) || !IsSubdivision(g, team);
}

int FootballScore(int points) {
  static constexpr int kNearest[7] = {0, 0, 3, 3, 3, 6, 6};  // no team scores 1, 2, 4 or 5 points
  // So 1 becomes 0, 2 and 4 become 3, 5 becomes 6, and from 7 on the value is kept. A negative
  // draw counts as 0.
  return points < 0 ? 0 : points < 7 ? kNearest[points] : points;
}

// Clamping first means the cast cannot change the value.
std::int16_t Word(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

StatBlock Side(double expected, double rushShare, double opponentEdge, Random& random) {
  StatBlock block;
  // Points are drawn first, because the yards are built on them.
  block.points = Word(FootballScore(Round(random.Normal(expected, 9))));
  // A team with 24 points averages 170 + 8 * 24 = 362 yards, and no team falls below 60.
  const double yards = std::max(60.0, random.Normal(170 + 8 * block.points, 45));
  block.rushing = Word(Round(yards * rushShare + random.Normal(0, 25)));
  // Passing is what rushing leaves of the total, but not below 0. With 362 yards and 190 of them
  // rushing, 172 remain.
  block.passing = Word(std::max(0, Round(yards) - block.rushing));
  // Turnovers: eight chances, more of them lost by the team that is outplayed.
  const double chance = std::clamp(0.23 + 0.01 * opponentEdge, 0.05, 0.5);
  int turnovers = 0;
  for (int i = 0; i < 8; ++i) turnovers += random.Uniform() < chance ? 1 : 0;
  block.turnovers = Word(turnovers);
  return block;
}

void Simulate(const SampleGeometry& g, GameRecord& game, const Strength& s, int homeAdvantage,
              Random& random) {
  const double margin = s.rating[static_cast<std::size_t>(game.home)] -
                        s.rating[static_cast<std::size_t>(game.visitor)] + homeAdvantage;
  const double total = random.Normal(50, 8);
  SetHomeBlock(game, Side(total / 2 + margin / 2, s.rushShare[static_cast<std::size_t>(game.home)],
                          -margin, random));
  SetVisitorBlock(game, Side(total / 2 - margin / 2,
                             s.rushShare[static_cast<std::size_t>(game.visitor)], margin, random));
  if (game.homePoints == game.visitorPoints && random.Uniform() < 0.7)
    game.homePoints = Word(game.homePoints + 3);
  while (!IsEntered(game)) ++game.visitorRushing;  // every played game must count as entered
  // The line: the expected margin, a little off, in half points; none against small schools.
  const bool line = HasLine(g, game.home) && HasLine(g, game.visitor);
  game.spread = line ? Word(5 * Round(2 * random.Normal(-margin, 2))) : kNoLine;
}

SeasonGames SimulatedSeason(const SampleGeometry& g, const SeasonGroups& groups,
                            const std::string& firstSaturday, int weeksPlayed,
                            const std::vector<int>& homeAdvantage, const Strength& strength,
                            Random& random, Random* sites) {
  SeasonGames season;
  for (int w = 1; w <= g.Weeks(); ++w) {
    season.weekDates[static_cast<std::size_t>(w)] =
        *StoredDateOf(AddDays(firstSaturday, 7 * (w - 1)));
  }
  std::vector<Pairing> pairings;
  do {
    pairings = SeasonPairings(g, groups, random);
  } while (!AssignWeeks(g, pairings, random));
  for (const Pairing& p : pairings) {
    GameRow row;
    const bool trackedHome = !g.IsTracked(p.b) ? random.Uniform() < 0.85 : random.Uniform() < 0.5;
    row.game.week = static_cast<std::int16_t>(p.week);
    row.game.home = static_cast<std::int16_t>(trackedHome ? p.a : p.b);
    row.game.visitor = static_cast<std::int16_t>(trackedHome ? p.b : p.a);
    row.game.spread = kNoLine;
    // A season with site bytes has a few non-conference games at neutral sites; they are
    // drawn from a generator of their own, so the 1996 sample draws what it always drew.
    row.neutral = sites && !p.conference && sites->Uniform() < 0.06;
    if (p.week <= weeksPlayed) {
      const int advantage = row.neutral ? 0
                            : g.IsTracked(row.game.home)
                                ? homeAdvantage[static_cast<std::size_t>(row.game.home)]
                                : 3;
      Simulate(g, row.game, strength, advantage, random);
    }
    season.games.push_back(row);
  }
  return season;
}

// The over/under lines of the played games that have a spread: near the usual total, and a
// little nearer the points actually scored, as a market that knows the teams would be.
// They come from a generator of their own, so the games are those of the seed alone.
std::vector<TotalLine> SimulatedTotals(const SeasonGames& season, int year, std::uint64_t seed) {
  Random random(seed ^ 0x70746F74616C73ULL);
  std::vector<TotalLine> totals;
  for (const GameRow& row : season.games) {
    // Skips games without a result and those Simulate gave no spread because of a smaller-division
    // school.
    if (!IsEntered(row.game) || IsNoLine(row.game.spread)) continue;
    const double scored = row.game.homePoints + row.game.visitorPoints;
    TotalLine t;
    t.year = year;
    t.week = row.game.week;
    t.visitor = row.game.visitor;
    t.home = row.game.home;
    // In tenths and half-point steps like the spread. With 70 points scored the draw centres on
    // 37.5 + 17.5 = 55, which is stored as 550.
    t.overUnder = 5 * Round(2 * random.Normal(0.75 * 50 + 0.25 * scored, 3));
    totals.push_back(t);
  }
  return totals;
}

}  // namespace

std::string AddDays(const std::string& isoDate, int days) {
  // Expects the form YYYY-MM-DD. Counting in day numbers carries over month ends: 1995-09-02 plus
  // 35 days is 1995-10-07.
  const int y = std::stoi(isoDate.substr(0, 4)), m = std::stoi(isoDate.substr(5, 2)),
            d = std::stoi(isoDate.substr(8, 2));
  return IsoText(DateOfDayNumber(DayNumber({y, m, d}) + days));
}

namespace {

SampleGeometry OriginalGeometry() {
  SampleGeometry g;
  g.facts = Season1996();
  for (const TrackedTeam& team : kTrackedTeamList) {
    g.tracked.emplace_back(team.name);
    g.conference.push_back(team.conference);
  }
  for (const OtherTeam& team : kOtherTeamList) {
    g.others.emplace_back(team.name);
    g.subdivision.push_back(team.subdivision);
  }
  for (std::string_view name : kBowlNames) g.bowls.emplace_back(name);
  g.conferenceGames.assign(kConferenceGames.begin(), kConferenceGames.end());
  g.conferenceBase = {0, 6, 3, 7, 7, -2, 4, 6, 8, 0};
  g.firstSaturday = "1996-09-07";
  g.previousFirstSaturday = "1995-09-02";
  return g;
}

// The conferences of a larger season, in the order the standings list them; the last one
// holds the independents.
constexpr std::array<std::string_view, 12> kLargeConferences = {
    "American Athletic", "Atlantic Coast",  "Big 12", "Big Ten", "Conference USA",
    "Mid-American",      "Mountain West",   "Pac-12", "SEC",     "Sun Belt",
    "Western Pacific",   "FBS Independents"};
constexpr std::array<double, 12> kLargeConferenceBase = {3, 5, 6, 7, -2, -3, 0, 5, 8, -1, -2, 2};
constexpr int kLargeIndependents = 7;
constexpr int kLargeWeeks = 16;  // a week 0 and weeks 1..15
constexpr int kLargePostseason = 45;
constexpr int kLargeOtherTeams = 100;

// The first Saturday on or after the 24th of August of a year: the week-0 Saturday.
std::string WeekZeroSaturday(int year) {
  const int day = DayNumber({year, 8, 24});
  // Day numbers count from a Thursday (1 January 1970), so Saturday is 2 days on.
  const int offset = ((2 - day % 7) % 7 + 7) % 7;
  return IsoText(DateOfDayNumber(day + offset));
}

// A simulated season of the year with the given number of tracked teams: the sample's
// schools first (its tracked teams, then its further opponents of the top division), then
// made-up ones; eleven conferences and the independents; a week 0; 45 postseason games,
// the last three a playoff of four.
SampleGeometry LargeGeometry(int year, int teams) {
  SampleGeometry g;
  g.facts.year = year;
  g.facts.trackedTeams = teams;
  g.facts.otherTeams = kLargeOtherTeams;
  g.facts.weeks = kLargeWeeks;
  g.facts.firstWeek = 0;
  g.facts.postseasonGames = kLargePostseason;
  g.facts.hasFactsFile = true;
  g.facts.conferences.assign(kLargeConferences.begin(), kLargeConferences.end());
  for (const TrackedTeam& team : kTrackedTeamList) g.tracked.emplace_back(team.name);
  for (const OtherTeam& team : kOtherTeamList) {
    if (!team.subdivision) g.tracked.emplace_back(team.name);
  }
  for (int k = static_cast<int>(g.tracked.size()) + 1; static_cast<int>(g.tracked.size()) < teams;
       ++k)
    g.tracked.push_back("College " + std::to_string(k));
  g.tracked.resize(static_cast<std::size_t>(teams));
  // The independents are the last few; the others fill the eleven conferences in turn.
  const int members = teams - kLargeIndependents;
  for (int t = 1; t <= teams; ++t)
    g.conference.push_back(t > members ? 12 : 1 + (t - 1) * 11 / members);
  for (const OtherTeam& team : kOtherTeamList) {
    if (team.subdivision) g.others.emplace_back(team.name);
  }
  for (int k = static_cast<int>(g.others.size()) + 1;
       static_cast<int>(g.others.size()) < kLargeOtherTeams; ++k)
    g.others.push_back("Division " + std::to_string(k));
  g.subdivision.assign(g.others.size(), true);
  for (int b = 1; b <= kLargePostseason - 3; ++b) g.bowls.push_back("Bowl " + std::to_string(b));
  g.bowls.insert(g.bowls.end(), {"Semifinal 1", "Semifinal 2", "Championship"});
  g.conferenceGames.assign(13, 8);
  g.conferenceGames[12] = 0;
  g.conferenceBase.assign(1, 0.0);
  g.conferenceBase.insert(g.conferenceBase.end(), kLargeConferenceBase.begin(),
                          kLargeConferenceBase.end());
  g.firstSaturday = WeekZeroSaturday(year);
  g.previousFirstSaturday = WeekZeroSaturday(year - 1);
  return g;
}

// The teams of the postseason games: pairs of distinct tracked teams drawn at random for
// the bowls, four for the semifinals and their two winners' places in the championship
// (home and away), all at neutral sites.
void DrawPostseason(const SampleGeometry& g, Random& random, SeasonData& data) {
  std::vector<int> teams;
  for (int t = 1; t <= g.Tracked(); ++t) teams.push_back(t);
  random.Shuffle(teams);
  std::size_t next = 0;
  const int bowls = g.facts.postseasonGames;
  for (int b = 1; b <= bowls - 1 && next + 1 < teams.size(); ++b) {
    BowlRow& bowl = data.bowls[static_cast<std::size_t>(b)];
    bowl.neutral = true;
    bowl.game.visitor = static_cast<std::int16_t>(teams[next++]);
    bowl.game.home = static_cast<std::int16_t>(teams[next++]);
  }
  BowlRow& final = data.bowls[static_cast<std::size_t>(bowls)];
  final.neutral = true;
  final.game.visitor = data.bowls[static_cast<std::size_t>(bowls - 2)].game.home;
  final.game.home = data.bowls[static_cast<std::size_t>(bowls - 1)].game.home;
}

}  // namespace

SeasonData GenerateSample(const SampleOptions& options, const std::optional<SampleSize>& size) {
  const bool large = size.has_value();
  const SampleGeometry g = large ? LargeGeometry(size->year, size->teams) : OriginalGeometry();
  Random random(options.seed);
  SeasonData data;
  data.SizeTables(g.facts);
  for (int t = 1; t <= g.Tracked(); ++t) {
    data.teamName[static_cast<std::size_t>(t)] = g.tracked[static_cast<std::size_t>(t - 1)];
    data.conference[static_cast<std::size_t>(t)] = g.conference[static_cast<std::size_t>(t - 1)];
    static constexpr int kAdvantages[7] = {2, 3, 3, 3, 4, 4, 5};
    data.homeAdvantage[static_cast<std::size_t>(t)] = kAdvantages[random.Below(7)];
  }
  for (int k = 1; k <= g.Others(); ++k)
    data.otherName[static_cast<std::size_t>(k)] = g.others[static_cast<std::size_t>(k - 1)];
  for (int b = 1; b <= g.facts.postseasonGames; ++b) {
    data.bowls[static_cast<std::size_t>(b)].name = g.bowls[static_cast<std::size_t>(b - 1)];
    data.bowls[static_cast<std::size_t>(b)].game.spread = kNoLine;
  }
  // The teams were a little different a year earlier.
  const Strength strength = Strengths(g, random);
  Strength lastYear = strength;
  for (double& r : lastYear.rating) r = random.Normal(r, 5);
  // The 1996 seasons start on the first Saturday of September; a larger one has a week 0.
  // Its previous season keeps its conferences; the 1996 sample's differed.
  Random sites(options.seed ^ 0x6E657574726C73ULL);
  Random* neutral = large ? &sites : nullptr;
  const SeasonGroups current = CurrentGroups(g);
  data.previous =
      SimulatedSeason(g, large ? current : PreviousSeasonGroups(), g.previousFirstSaturday,
                      g.Weeks(), data.homeAdvantage, lastYear, random, nullptr);
  data.current =
      SimulatedSeason(g, current, g.firstSaturday, std::clamp(options.weeksPlayed, 0, g.Weeks()),
                      data.homeAdvantage, strength, random, neutral);
  if (large) DrawPostseason(g, sites, data);
  data.totals = SimulatedTotals(data.previous, g.facts.PreviousYear(), options.seed);
  for (TotalLine& t : SimulatedTotals(data.current, g.facts.year, options.seed))
    data.totals.push_back(t);
  return data;
}

}  // namespace gs::datatool
