#include "datatool/Fields.h"

#include "core/Cp437.h"
#include "core/DateCodes.h"
#include "datatool/Csv.h"

namespace gs::datatool {

std::string TrimBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::optional<int> ParseSpread(std::string_view text) {
  if (text == "NL") return kNoLine;
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view tenth =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (point != std::string_view::npos && (tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9'))
    return std::nullopt;
  const bool negative = !whole.empty() && whole.front() == '-';
  if (whole == "-" || whole == "+" || whole.empty()) {
    if (point == std::string_view::npos) return std::nullopt;
    whole = "0";
  }
  std::optional<long> points = ParseInteger(whole);
  if (!points || *points < -3277 || *points > 3277) return std::nullopt;
  const long magnitude =
      (*points < 0 ? -*points : *points) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
  const long tenths = negative ? -magnitude : magnitude;
  if (tenths < INT16_MIN || tenths > INT16_MAX) return std::nullopt;
  return static_cast<int>(tenths);
}

std::string SpreadText(int tenths) {
  if (tenths == kNoLine) return "NL";
  const int magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
  return text;
}

namespace {

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Number(std::string_view digits) { return static_cast<int>(*ParseInteger(digits)); }

int CenturyYear(int yy) { return yy >= 50 ? 1900 + yy : 2000 + yy; }

}  // namespace

bool IsStoredDate(std::string_view field) {
  if (field.size() != 6 || !AllDigits(field)) return false;
  return IsRealDate(CenturyYear(Number(field.substr(0, 2))), Number(field.substr(2, 2)),
                    Number(field.substr(4, 2)));
}

std::optional<std::string> StoredDateOf(std::string_view iso) {
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
  std::string_view year = iso.substr(0, 4), month = iso.substr(5, 2), day = iso.substr(8, 2);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  const int y = Number(year);
  if (y < 1950 || y > 2049 || !IsRealDate(y, Number(month), Number(day))) return std::nullopt;
  return std::string(year.substr(2)) + std::string(month) + std::string(day);
}

std::string IsoDateOf(std::string_view field) {
  if (!IsStoredDate(field)) return Cp437ToSourceUtf8(field);
  return std::to_string(CenturyYear(Number(field.substr(0, 2)))) + "-" +
         std::string(field.substr(2, 2)) + "-" + std::string(field.substr(4, 2));
}

TeamNames::TeamNames(const SeasonData& data) : data_(&data) {
  for (int id = 1; id <= kLastTeamId; ++id) {
    const std::string& name = data.NameOf(id);
    if (name.empty()) continue;
    auto [it, added] = ids_.emplace(name, id);
    if (!added) it->second = -1;
  }
}

std::optional<int> TeamNames::Resolve(std::string_view utf8, std::string& problem) const {
  if (utf8.empty()) return 0;
  if (utf8.front() == '#') {
    std::optional<long> id = ParseInteger(utf8.substr(1));
    if (id && *id >= 1 && *id <= kLastTeamId) return static_cast<int>(*id);
    problem = "\"" + std::string(utf8) + "\" is not a team id 1.." + std::to_string(kLastTeamId);
    return std::nullopt;
  }
  Cp437Text name = SourceUtf8ToCp437(utf8);
  auto it = name.ok() ? ids_.find(name.text) : ids_.end();
  if (it == ids_.end()) {
    problem = "unknown team \"" + std::string(utf8) + "\"";
    return std::nullopt;
  }
  if (it->second < 0) {
    problem = "more than one team is called \"" + std::string(utf8) + "\"; write \"#id\"";
    return std::nullopt;
  }
  return it->second;
}

std::string TeamNames::Reference(int id) const {
  if (id == 0) return {};
  const std::string& name = data_->NameOf(id);
  auto it = ids_.find(name);
  if (!name.empty() && name.front() != '#' && it != ids_.end() && it->second == id)
    return Cp437ToSourceUtf8(name);
  return "#" + std::to_string(id);
}

}  // namespace gs::datatool
