/*
 * Converts spreads and dates between their readable spelling and their stored form: tenths of a
 * point, and six digits yymmdd. Parsing gives nullopt for text it can't store; formatting a
 * damaged date still gives text.
 */
#include "datatool/Fields.h"

#include "core/Cp437.h"
#include "core/Csv.h"
#include "core/DateCodes.h"

namespace gs::datatool {

std::optional<int> ParseSpread(std::string_view text) {
  if (text == "NL") return kNoLine;
  const std::size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view tenth =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // A point needs exactly one digit after it, so "3." and "3.25" are refused.
  if (point != std::string_view::npos && (tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9'))
    return std::nullopt;
  // The sign is taken from the text because "-0" parses to plain 0: "-0.5" gives magnitude 5, then
  // -5.
  const bool negative = !whole.empty() && whole.front() == '-';
  if (whole == "-" || whole == "+" || whole.empty()) {
    if (point == std::string_view::npos) return std::nullopt;
    whole = "0";
  }
  std::optional<long> points = ParseInteger(whole);
  // This bounds the multiplication; 3277 still makes 32770, which the 16-bit check below refuses.
  if (!points || *points < -3277 || *points > 3277) return std::nullopt;
  const long magnitude =
      (*points < 0 ? -*points : *points) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
  const long tenths = negative ? -magnitude : magnitude;
  if (tenths < INT16_MIN || tenths > INT16_MAX) return std::nullopt;
  return static_cast<int>(tenths);
}

// The sign is written separately because -5 / 10 is 0: -5 gives "-0.5", 30 gives "3".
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

// Callers must check for digits first, as the result is dereferenced unchecked.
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
  // Years outside 1950..2049 would come back in another century: 1949 would be stored as 49 and
  // read as 2049.
  if (y < 1950 || y > 2049 || !IsRealDate(y, Number(month), Number(day))) return std::nullopt;
  return std::string(year.substr(2)) + std::string(month) + std::string(day);
}

std::string IsoDateOf(std::string_view field) {
  // Anything but a real date is passed on as text, so damage stays visible.
  if (!IsStoredDate(field)) return Cp437ToSourceUtf8(field);
  return std::to_string(CenturyYear(Number(field.substr(0, 2)))) + "-" +
         std::string(field.substr(2, 2)) + "-" + std::string(field.substr(4, 2));
}

}  // namespace gs::datatool
