// The terminal backend's output stage: the bytes that turn what the terminal shows into the
// next frame, no more than the changed cells need. For each run of changed cells one cursor
// move (the cheapest the terminal offers, or the unchanged cells between two runs written
// again when that costs less), one select-graphic-rendition sequence per change of
// rendition (colours and attributes combined in one sequence where the terminal takes ANSI
// numbers), and the glyphs. Pure: the terminal's sequences come in TerminalCodes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/Terminal.h"
#include "platform/CursesStyle.h"

namespace gs {

// How one cell is drawn: its look and whether its glyph is in the line-drawing set.
struct Rendition {
  TermLook look;
  bool lineDrawing = false;
  bool operator==(const Rendition&) const = default;
};

// One cell as the terminal shows it: the bytes of its glyph and its rendition, as an
// index into the writer's table of renditions (cells that look alike have the same one).
// A cell of no bytes is one the terminal was cleared to (or not known), unlike any drawn
// cell.
struct ShownCell {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
  std::uint16_t style = 0;
  bool operator==(const ShownCell&) const = default;
};
using ShownScreen = std::array<ShownCell, kCells>;

// The terminal's sequences. cup is required; a function left empty is a capability the
// terminal lacks.
struct TerminalCodes {
  std::function<std::string(int row, int column)> cup;  // 0-based
  std::function<std::string(int column)> hpa;           // to a column of the same row
  std::function<std::string(int count)> cuf;            // right by count columns
  // ANSI renditions: the parameter of each attribute ("1" bold...; empty: not shown) and
  // of each colour as foreground and background ("31", "91", "38;5;9"). When ansi is false
  // absolute() gives the whole rendition (from the terminal's sgr and colour sequences).
  bool ansi = false;
  std::string bold, dim, underline, blink, reverse;
  std::array<std::string, 16> foreground, background;
  std::function<std::string(const Rendition&)> absolute;
  std::string enterLineDrawing, exitLineDrawing;  // with ANSI renditions
  std::string normal;                             // sgr0
  // Cursor visibility 0 hidden, 1 normal, 2 very visible.
  std::array<std::string, 3> cursor;
  bool lastCellScrolls = false;  // writing the bottom right cell scrolls the screen
};

struct CursorState {
  int row = 0;  // 0-based
  int column = 0;
  int visibility = 1;  // as TerminalCodes::cursor
};

class ScreenWriter {
 public:
  // styles: the renditions that cells name by their style.
  ScreenWriter(TerminalCodes codes, std::vector<Rendition> styles);

  // The bytes that show cells and the cursor; afterwards they are what the terminal shows.
  std::string Update(const ShownScreen& cells, CursorState cursor);

  // The terminal was cleared by someone else (blank, normal rendition, cursor and its
  // visibility unknown).
  void Cleared();
  // The bytes that put the rendition back to normal (and the cursor to visible when
  // showCursor) before someone else writes to the terminal; the screen is then unknown.
  std::string Release(bool showCursor);

  const ShownScreen& shown() const { return shown_; }

 private:
  void MoveTo(std::string& out, int row, int column);
  void SetRendition(std::string& out, const Rendition& rendition);
  std::string AnsiChange(const Rendition& from, const Rendition& to) const;
  std::size_t GapCost(int row, int fromColumn, int toColumn) const;

  TerminalCodes codes_;
  std::vector<Rendition> styles_;
  ShownScreen shown_{};
  Rendition rendition_;  // the terminal's current one
  std::optional<std::pair<int, int>> at_;
  int visibility_ = -1;  // -1 unknown
};

}  // namespace gs
