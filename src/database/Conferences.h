// The nine conferences of the tracked teams, by conference code, in the order the turnover
// standings list them, with the number of member teams the shipped season has.
#pragma once

#include <array>
#include <string_view>

namespace gs {

struct Conference {
  int code;
  std::string_view name;
  int teams;
};

inline constexpr std::array<Conference, 9> kConferences = {{
    {1, "Atlantic Coast", 9},
    {2, "Big East", 7},
    {3, "Big Ten", 11},
    {4, "Big Twelve", 12},
    {5, "Conference USA", 4},
    {6, "Independents", 2},
    {7, "Pacific Ten", 10},
    {8, "SouthEastern", 12},
    {9, "Western Athletic", 13},
}};

inline constexpr bool IsConferenceCode(int code) {
  return code >= 1 && code <= static_cast<int>(kConferences.size());
}

// The conference's name, or an empty text for a code outside 1..9.
inline constexpr std::string_view ConferenceName(int code) {
  return IsConferenceCode(code) ? kConferences[static_cast<std::size_t>(code - 1)].name
                                : std::string_view{};
}

}  // namespace gs
