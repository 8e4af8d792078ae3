#include "core/NumberFormat.h"

#include <algorithm>
#include <cctype>

#include "core/NumberText.h"

namespace gs {
namespace {

struct Picture {
  bool plus = false;    // show "+" for numbers that are not negative
  bool dollar = false;  // floating dollar sign
  char fill = ' ';      // '*' for "**"
  bool point = false;
  bool group = false;         // exactly one comma in the mask
  bool integerPlace = false;  // a '#', a comma, "$$" or "**" before the point
  int fraction = 0;           // '#' places after the point
};

Picture ReadMask(const std::string& mask) {
  Picture pic;
  std::size_t pos = 0;
  if (mask.compare(pos, 1, "+") == 0) {
    pic.plus = true;
    ++pos;
  }
  if (mask.compare(pos, 2, "$$") == 0) {
    pic.dollar = pic.integerPlace = true;
    pos += 2;
  } else if (mask.compare(pos, 2, "**") == 0) {
    pic.fill = '*';
    pic.integerPlace = true;
    pos += 2;
    if (mask.compare(pos, 1, "$") == 0) {
      pic.dollar = true;
      ++pos;
    }
  }
  int commas = 0;
  for (; pos < mask.size(); ++pos) {
    const char c = mask[pos];
    if (c == '#') {
      if (pic.point) ++pic.fraction;
      else pic.integerPlace = true;
    } else if (c == ',') {
      ++commas;
      if (!pic.point) pic.integerPlace = true;
    } else if (c == '.') {
      pic.point = true;  // a second point is only one more place of the field
    }
  }
  pic.group = commas == 1;
  return pic;
}

// A number text taken apart: its sign and its decimal digits on both sides of the point,
// the exponent already applied.
struct Decimal {
  bool valid = false;
  bool negative = false;
  std::string integer;  // no leading zeros
  std::string fraction;
};

// keepFraction and fieldLength only bound the zeros an exponent may add: beyond them
// the result no longer depends on the exponent's exact value.
Decimal ReadNumber(const std::string& text, int keepFraction, int fieldLength) {
  Decimal number;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    number.negative = text[pos] == '-';
    ++pos;
  }
  std::string digits;
  int integerCount = 0;
  bool seenPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      if (!seenPoint) ++integerCount;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return number;
  number.valid = true;

  int exponent = 0;
  if (pos < text.size() && std::string("EeDd").find(text[pos]) != std::string::npos) {
    std::size_t e = pos + 1;
    bool minus = false;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) minus = text[e++] == '-';
    for (; e < text.size() && std::isdigit(static_cast<unsigned char>(text[e])); ++e)
      exponent = std::min(exponent * 10 + (text[e] - '0'), 100000);
    if (minus) exponent = -exponent;
  }

  const int count = static_cast<int>(digits.size());
  const int point =
      std::clamp(integerCount + exponent, -(keepFraction + 2), count + fieldLength + 3);
  if (point >= count) {
    number.integer = digits + std::string(static_cast<std::size_t>(point - count), '0');
  } else if (point > 0) {
    number.integer = digits.substr(0, static_cast<std::size_t>(point));
    number.fraction = digits.substr(static_cast<std::size_t>(point));
  } else {
    number.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  }
  number.integer.erase(0, number.integer.find_first_not_of('0'));
  return number;
}

// Rounds to places digits after the point; the first dropped digit 5 or more carries.
void RoundTo(Decimal& number, int places) {
  const auto keep = static_cast<std::size_t>(places);
  const bool up = number.fraction.size() > keep && number.fraction[keep] >= '5';
  number.fraction.resize(keep, '0');
  if (!up) return;
  std::string all = number.integer + number.fraction;
  std::size_t k = all.size();
  while (k > 0 && all[k - 1] == '9') all[--k] = '0';
  if (k == 0) all.insert(all.begin(), '1');
  else ++all[k - 1];
  number.integer = all.substr(0, all.size() - keep);
  number.fraction = all.substr(all.size() - keep);
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return out;
}

}  // namespace

std::string FormatNumber(const std::string& numberText, const std::string& mask) {
  const std::size_t length = mask.size();
  if (length == 0) return "";
  const Picture pic = ReadMask(mask);
  Decimal number = ReadNumber(numberText, pic.fraction, static_cast<int>(length));
  if (!number.valid) return "%" + std::string(length - 1, ' ');
  RoundTo(number, pic.fraction);

  std::string body;
  if (number.negative) body += '-';
  else if (pic.plus) body += '+';
  if (pic.dollar) body += '$';
  if (!number.integer.empty()) body += pic.group ? Grouped(number.integer) : number.integer;
  else if (pic.integerPlace) body += '0';
  if (pic.point) body += '.' + number.fraction;

  if (body.size() <= length) return std::string(length - body.size(), pic.fill) + body;
  return "%" + body.substr(body.size() - (length - 1));
}

std::string FormatNumber(float value, const std::string& mask) {
  return FormatNumber(NumberText(value), mask);
}

}  // namespace gs
