/*
 * Turns the readable text of the opening screen into an OpeningScreen and back. Parsing first
 * sorts the lines into three sections, then reads the characters, the colour table and last the
 * attribute keys, which need the table. Problems go to the caller's Diagnostics and reading goes
 * on where it can, so one run may report several; a screen is returned only when no error was
 * added. Writing hands out keys in order of first use and spells attributes with the same colour
 * names that parsing looks up.
 */
#include "datatool/OpeningSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "core/ScreenSize.h"

namespace gs::datatool {

namespace {

constexpr int kRows = kScreenRows;
constexpr int kColumns = kScreenColumns;
// The position here is the index into Sections::lines and Sections::start: 0 for characters, 1 for
// attribute keys, 2 for the colour table. ParseOpeningSource uses these numbers directly, so the
// order must stay.
constexpr std::array<std::string_view, 3> kSections = {"@screen", "@attributes", "@colors"};
// A conventional screen-dump header: marker, segment B800, offset 0, length 4000.
std::vector<std::string_view> SplitWords(std::string_view text) {
  // Only blanks separate words, so a tab stays inside one. Runs of blanks yield no empty word,
  // which lets ParseAttribute read the first character of words[0].
  std::vector<std::string_view> words;
  while (true) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return words;
    text.remove_prefix(start);
    std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

std::optional<int> ColorNumber(std::string_view name) {
  // The position in kColorNames is the colour number, so yellow is 14; a name must match exactly,
  // in lower case.
  auto it = std::find(kColorNames.begin(), kColorNames.end(), name);
  if (it == kColorNames.end()) return std::nullopt;
  return static_cast<int>(it - kColorNames.begin());
}

// UTF-8 characters of a line, each as its own text.
std::vector<std::string> Characters(std::string_view utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    // Starting at one moves the loop on even at a stray continuation byte; bytes of the form
    // 10xxxxxx are joined to the character before them.
    std::size_t length = 1;
    while (i + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
      ++length;
    characters.emplace_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

// Keys the dump gives to the attributes, in order of first use.
std::vector<std::string> DumpKeys() {
  // 94 printable ASCII keys, 160 other code page 437 characters, then code 0 and the blank make
  // 256, one for each possible attribute byte, so OpeningSourceText cannot run out of keys.
  std::vector<std::string> keys;
  for (std::string_view run : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                               "0123456789", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"}) {
    for (char c : run) keys.emplace_back(1, c);
  }
  for (int code = 1; code < 256; ++code) {
    if (code < 0x20 || code >= 0x7F)
      keys.push_back(Cp437ToSourceUtf8(std::string(1, static_cast<char>(code))));
  }
  keys.push_back(Cp437ToSourceUtf8(std::string(1, '\0')));
  keys.emplace_back(" ");
  return keys;
}

struct Sections {
  // The texts are views into the text given to ParseOpeningSource and must not outlive it.
  std::array<std::vector<std::pair<int, std::string_view>>, 3> lines;  // (line number, text)
  // Line numbers count from 1, so 0 means the section has not been seen.
  std::array<int, 3> start{};
};

}  // namespace

std::optional<int> ParseAttribute(std::string_view text) {
  std::vector<std::string_view> words = SplitWords(text);
  // No colour name starts with a digit, so a single word that does is taken as a number.
  if (words.size() == 1 && (std::isdigit(static_cast<unsigned char>(words[0][0])))) {
    std::string_view number = words[0];
    long value = -1;
    if (number.substr(0, 2) == "0x" || number.substr(0, 2) == "0X") {
      number.remove_prefix(2);
      // No digits, or more than two, start at -1, and a negative value stays negative through the
      // loop. 0x1E goes from 0 to 1 to 1 * 16 + 14 = 30.
      value = number.empty() || number.size() > 2 ? -1 : 0;
      for (char c : number) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        value = digit < 0 || value < 0 ? -1 : value * 16 + digit;
      }
    } else {
      value = ParseInteger(number).value_or(-1);
    }
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<int>(value);
  }
  std::size_t i = 0;
  int blink = 0;
  if (i < words.size() && words[i] == "blink") {
    blink = 128;
    ++i;
  }
  if (i >= words.size()) return std::nullopt;
  std::optional<int> foreground = ColorNumber(words[i++]);
  int background = 0;
  if (i < words.size()) {
    if (words[i] != "on" || i + 2 != words.size()) return std::nullopt;
    std::optional<int> bg = ColorNumber(words[i + 1]);
    // The background has three bits, 4 to 6; a colour above 7 would spill into the blink bit.
    if (!bg || *bg > 7) return std::nullopt;
    background = *bg;
    i += 2;
  }
  if (!foreground || i != words.size()) return std::nullopt;
  // Yellow on blue is 1 << 4 | 14 = 30, or 0x1E; blink adds 128.
  return blink | background << 4 | *foreground;
}

std::string AttributeText(int attribute) {
  // The background is written even when it is black. ParseAttribute turns the text back into the
  // same byte.
  std::string text = attribute & 128 ? "blink " : "";
  text += std::string(kColorNames[static_cast<std::size_t>(attribute & 15)]);
  return text + " on " + std::string(kColorNames[static_cast<std::size_t>((attribute >> 4) & 7)]);
}

std::optional<OpeningScreen> ParseOpeningSource(std::string_view text, const std::string& fileName,
                                                Diagnostics& diagnostics) {
  // Diagnostics may already hold errors when this is called; only those added from here on make
  // the parse fail.
  const int errors = diagnostics.ErrorCount();
  Sections sections;
  int current = -1;
  int lineNumber = 0;
  for (std::string_view rest = text; !rest.empty();) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    auto section = std::find(kSections.begin(), kSections.end(), line);
    if (section != kSections.end()) {
      current = static_cast<int>(section - kSections.begin());
      if (sections.start[current] != 0) {
        diagnostics.Error(
            fileName, lineNumber, 0,
            std::string(line) + " is already on line " + std::to_string(sections.start[current]));
      }
      sections.start[current] = lineNumber;
      continue;
    }
    if (current >= 0) sections.lines[current].emplace_back(lineNumber, line);
  }
  for (std::size_t s = 0; s < kSections.size(); ++s) {
    if (sections.start[s] == 0)
      diagnostics.Error(fileName, 0, 0, "no " + std::string(kSections[s]) + " section");
  }
  // The rows of a repeated section were appended to those of the first, so their count would mean
  // nothing; parsing ends before it is taken.
  if (diagnostics.ErrorCount() > errors) return std::nullopt;

  // Rows past the 25th may only be empty (they separate the sections).
  auto rowsOf = [&](int s) {
    // Empty rows among the first 25 stay: 26 lines with an empty last one become 25, while 24
    // lines are an error.
    auto& lines = sections.lines[s];
    while (lines.size() > kRows && lines.back().second.empty()) lines.pop_back();
    if (lines.size() != kRows) {
      diagnostics.Error(fileName, sections.start[s], 0,
                        std::string(kSections[s]) + " has " + std::to_string(lines.size()) +
                            " rows; 25 are needed");
    }
    return lines.size() == kRows;
  };

  OpeningScreen screen;
  if (rowsOf(0)) {
    for (int r = 0; r < kRows; ++r) {
      auto [line, utf8] = sections.lines[0][static_cast<std::size_t>(r)];
      Cp437Text row = SourceUtf8ToCp437(utf8);
      if (!row.ok()) {
        diagnostics.Error(fileName, line, row.badColumn, row.problem);
        continue;
      }
      if (row.text.size() > kColumns) {
        diagnostics.Error(fileName, line, kColumns + 1, "row is longer than 80 characters");
        continue;
      }
      row.text.resize(kColumns, ' ');
      std::copy(row.text.begin(), row.text.end(), screen.characters.begin() + r * kColumns);
    }
  }

  std::map<std::string, int> colors;
  std::map<std::string, int> colorLines;
  // Read before the attribute rows, wherever the section stands in the file, because those rows
  // look up their keys in colors.
  for (auto [line, entry] : sections.lines[2]) {
    if (entry.empty()) continue;
    std::vector<std::string> characters = Characters(entry);
    const std::string& key = characters.front();
    std::optional<int> attribute = ParseAttribute(entry.substr(key.size()));
    // The size test comes first: it keeps entry[key.size()] from reading past an entry that is
    // only a key.
    if (entry.size() == key.size() || entry[key.size()] != ' ' || !attribute) {
      diagnostics.Error(
          fileName, line, 2,
          "expected a key, a blank and an attribute such as \"yellow on blue\" or 0x1E");
    } else if (auto [it, added] = colorLines.emplace(key, line); !added) {
      diagnostics.Error(fileName, line, 1,
                        "key \"" + key + "\" is already on line " + std::to_string(it->second));
    } else {
      colors[key] = *attribute;
    }
  }

  if (rowsOf(1)) {
    for (int r = 0; r < kRows; ++r) {
      auto [line, utf8] = sections.lines[1][static_cast<std::size_t>(r)];
      std::vector<std::string> keys = Characters(utf8);
      // Unlike a @screen row, an empty row is refused here, as it has no last key to repeat.
      if (keys.empty() || keys.size() > kColumns) {
        diagnostics.Error(fileName, line, 0, "needs 1 to 80 keys");
        continue;
      }
      // With the keys aab, columns 1 and 2 take a, and columns 3 to 80 take b.
      for (int c = 0; c < kColumns; ++c) {
        const std::string& key =
            keys[std::min<std::size_t>(static_cast<std::size_t>(c), keys.size() - 1)];
        auto it = colors.find(key);
        if (it == colors.end()) {
          diagnostics.Error(fileName, line, c + 1, "key \"" + key + "\" has no line in @colors");
          // One report a row is enough: an unknown last key would otherwise be reported for each
          // column it fills.
          break;
        }
        screen.attributes[static_cast<std::size_t>(r * kColumns + c)] =
            static_cast<unsigned char>(it->second);
      }
    }
  }
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return screen;
}

std::optional<OpeningScreen> ReadOpeningSource(const std::filesystem::path& path,
                                               Diagnostics& diagnostics) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    diagnostics.Error(path.filename().string(), 0, 0,
                      "cannot be read in " + path.parent_path().string());
    return std::nullopt;
  }
  return ParseOpeningSource(*text, path.filename().string(), diagnostics);
}

std::string OpeningSourceText(const OpeningScreen& screen) {
  std::string text =
      "# Opening screen of Gridsage: 25 rows of 80 characters (@screen), their colours as one\n"
      "# key a cell (@attributes; a shorter row repeats its last key) and the attribute of each\n"
      "# key (@colors).\n@screen\n";
  for (int r = 0; r < kRows; ++r) {
    std::string row(screen.characters.begin() + r * kColumns,
                    screen.characters.begin() + (r + 1) * kColumns);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    text += Cp437ToSourceUtf8(row) + "\n";
  }
  static const std::vector<std::string> kKeys = DumpKeys();
  std::map<int, std::string> keyOf;
  std::vector<int> order;
  text += "@attributes\n";
  for (int r = 0; r < kRows; ++r) {
    std::vector<std::string> keys;
    for (int c = 0; c < kColumns; ++c) {
      const int attribute = screen.attributes[static_cast<std::size_t>(r * kColumns + c)];
      // An attribute seen before keeps its key; a new one takes the next unused key, as
      // order.size() is the number handed out so far.
      auto [it, added] = keyOf.emplace(attribute, std::string());
      if (added) {
        it->second = kKeys[order.size()];
        order.push_back(attribute);
      }
      keys.push_back(it->second);
    }
    while (keys.size() > 1 && keys[keys.size() - 1] == keys[keys.size() - 2]) keys.pop_back();
    // Equal keys at the end have been cut to one, which ParseOpeningSource repeats to column 80,
    // so a row in one colour is a single key.
    for (const std::string& key : keys) text += key;
    text += "\n";
  }
  text += "@colors\n";
  for (int attribute : order) text += keyOf[attribute] + " " + AttributeText(attribute) + "\n";
  return text;
}

}  // namespace gs::datatool
