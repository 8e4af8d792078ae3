/*
 * Converts spreads and week dates between text and the forms the game files store. A date passes a
 * check of its characters before a check against the calendar, because the digit conversion has no
 * failure path of its own. Both directions keep to one range of years, so a stored date and its
 * ISO form convert back to each other.
 */
#include "datatool/Fields.h"

#include "core/Cp437.h"
#include "core/Csv.h"
#include "core/DateCodes.h"
#include "imports/SeasonRows.h"

namespace gs::datatool {

std::optional<int> ParseSpread(std::string_view text) {
  if (text == "NL") return kNoLine;
  return ParsePoints(text);
}

std::string SpreadText(int tenths) { return tenths == kNoLine ? "NL" : PointsText(tenths); }

namespace {

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The caller must have checked for digits and a non-zero length: the result is dereferenced as it
// comes.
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
  // The range is what CenturyYear can give back: 50 reads as 1950 and 49 as 2049, so 1949 would
  // return as 2049.
  if (y < 1950 || y > 2049 || !IsRealDate(y, Number(month), Number(day))) return std::nullopt;
  return std::string(year.substr(2)) + std::string(month) + std::string(day);
}

std::string IsoDateOf(std::string_view field) {
  if (!IsStoredDate(field)) return Cp437ToSourceUtf8(field);
  return std::to_string(CenturyYear(Number(field.substr(0, 2)))) + "-" +
         std::string(field.substr(2, 2)) + "-" + std::string(field.substr(4, 2));
}

}  // namespace gs::datatool
