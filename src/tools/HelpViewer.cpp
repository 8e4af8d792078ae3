#include "tools/HelpViewer.h"

#include "core/SeasonFiles.h"

namespace gs {

namespace {

constexpr int kPage = 12;
constexpr int kLastCoveredRow = 22;  // the box saves rows 8 to 22: its frame and its shadow
constexpr int kTextColumn = 6;

// A line longer than its row runs over the frame and on into the next rows, but never past
// the rows the box saved, so that closing the box puts back everything it wrote over.
std::string FitCoveredRows(const std::string& line, int row) {
  const auto room =
      static_cast<std::size_t>((kLastCoveredRow - row) * kColumns + kColumns - kTextColumn + 1);
  return line.substr(0, room);
}

}  // namespace

HelpTopicText ReadHelpTopic(Files& files, const HelpIndex& index, int topic) {
  HelpTopicText text;
  int handle = files.FileOpen(kHelpTextFileName, Files::Access::Read);
  if (handle < 0) {
    text.fileMissing = true;
    text.lines[4] = " Help File < GSG.TXT > Is Not Found !";
    text.m = 5;
    return text;
  }
  std::optional<std::int32_t> offset = FindHelpTopic(index, topic);
  if (!offset) {
    // No record carries the topic: say so rather than show whatever the file starts with.
    text.lines[4] = " No help is available for this item (topic " + std::to_string(topic) + ").";
    text.m = 5;
    files.FileClose(handle);
    return text;
  }
  const std::int64_t size = files.FileSize(handle);
  std::string whole(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) files.FileRead(handle, whole.data(), whole.size());
  files.FileClose(handle);
  // An offset outside the file reads as an empty topic.
  const StoredTopic stored = ReadStoredTopic(whole, *offset);
  for (std::size_t k = 0; k < stored.lines.size(); ++k) text.lines[k + 1] = stored.lines[k];
  if (stored.ended) text.m = static_cast<int>(stored.lines.size()) + 1;
  return text;
}

void ShowHelp(Console& con, Files& files, const ColorScheme& scheme, const HelpIndex& index,
              int topic) {
  const int row = con.CursorRow(), column = con.CursorColumn();
  const HelpTopicText text = ReadHelpTopic(files, index, topic);
  con.Locate(8, 1);
  con.DoubleBox(12, 68, scheme);
  int k = 0;
  for (;;) {
    con.MouseHide();
    con.ClearRegion(9, 6, 20, 74, scheme.FrameAttr);
    con.MouseShow();
    for (int t = 3; t <= 14; ++t) {
      con.Locate(t + 6, kTextColumn);
      const auto n = static_cast<std::size_t>(k + t);
      if (n < text.lines.size())
        con.PrintDirect(FitCoveredRows(text.lines[n], t + 6), scheme.FrameAttr);
    }
    if (k + 16 < text.m) {
      con.Locate(20, 74);
      con.PrintDirect(std::string(1, static_cast<char>(25)), scheme.FrameAttr);
    }
    std::string key;
    while (key.empty()) key = con.InKey();
    if (key.size() != 2) break;
    const int code = static_cast<unsigned char>(key[1]);
    if (code == Key::Up || code == Key::PgUp) {
      if (k > 0) k -= kPage;
    } else if (code == Key::Down || code == Key::PgDn) {
      if (k + 16 < text.m) k += kPage;
    } else if (code == Key::Home) {
      k = 0;
    } else if (code == Key::End) {
      k = ((text.m - 5) / kPage) * kPage;
    } else {
      break;
    }
  }
  con.DoubleBox(0, 0, scheme);
  con.Locate(row, column);
}

}  // namespace gs
