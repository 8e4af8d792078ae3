// The terminal backend's output stage: the bytes that turn what the terminal shows into the
// next frame, no more than the changed cells need. For each run of changed cells one cursor
// move (the cheapest the terminal offers, or the unchanged cells between two runs written
// again when that costs less), one select-graphic-rendition sequence per change of
// rendition (colours and attributes combined in one sequence where the terminal takes ANSI
// numbers), and the glyphs. Pure: the terminal's sequences come in TerminalCodes.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/Terminal.h"
#include "platform/CursesStyle.h"

namespace gs {

// How one cell is drawn: its look and whether its glyph is in the line-drawing set.
struct Rendition {
  TermLook look;
  bool lineDrawing = false;
  bool operator==(const Rendition&) const = default;
};

// A glyph as the terminal gets it: its bytes, and whether they are of the line-drawing
// set.
struct Glyph {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
  bool lineDrawing = false;
  bool operator==(const Glyph&) const = default;
};

// One cell: its glyph and its look, each an index into the writer's tables. Cells that
// look alike must have the same indices.
struct ShownCell {
  std::uint8_t glyph = ' ';
  std::uint8_t look = 0;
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
  bool absoluteLeavesLineDrawing = true;          // false: exitLineDrawing follows it on leaving
  std::string enterLineDrawing, exitLineDrawing;  // with ANSI renditions
  std::string normal;                             // sgr0
  // Cursor visibility 0 hidden, 1 normal, 2 very visible.
  std::array<std::string, 3> cursor;
  bool lastCellScrolls = false;  // writing the bottom right cell scrolls the screen
  // What inserts one character at the cursor (ich1), or insert mode (smir, rmir): where
  // writing the bottom right cell scrolls, it is put in by insertion instead.
  std::string insertCharacter, enterInsert, exitInsert;
};

struct CursorState {
  int row = 0;  // 0-based
  int column = 0;
  int visibility = 1;  // as TerminalCodes::cursor
};

class ScreenWriter {
 public:
  // glyphs and looks: what the cells' indices stand for.
  ScreenWriter(TerminalCodes codes, const std::array<Glyph, 256>& glyphs,
               const std::array<TermLook, 256>& looks);

  // The bytes that show cells and the cursor; afterwards they are what the terminal shows.
  std::string Update(const ShownScreen& cells, CursorState cursor);
  // The same with each cell made as it is compared (index 0 .. kCells - 1).
  std::string Update(const std::function<ShownCell(std::size_t)>& cellAt, CursorState cursor);

  // The terminal was cleared by someone else (blank, normal rendition, cursor and its
  // visibility unknown).
  void Cleared();
  // The bytes that put the rendition back to normal (and the cursor to visible when
  // showCursor) before someone else writes to the terminal; the screen is then unknown.
  std::string Release(bool showCursor);

 private:
  Rendition RenditionOf(ShownCell cell) const;
  void MoveTo(std::string& out, int row, int column);
  void Write(std::string& out, ShownCell cell);
  void InsertLastCell(std::string& out);
  void SetRendition(std::string& out, const Rendition& rendition);
  std::string AnsiChange(const Rendition& from, const Rendition& to) const;
  std::size_t GapCost(int row, int fromColumn, int toColumn) const;

  TerminalCodes codes_;
  std::array<Glyph, 256> glyphs_;
  std::array<TermLook, 256> looks_;
  ShownScreen shown_{};
  std::bitset<kCells> known_;  // cells whose content the terminal is known to show
  Rendition rendition_;        // the terminal's current one
  std::optional<std::pair<int, int>> at_;
  int visibility_ = -1;  // -1 unknown
};

}  // namespace gs
