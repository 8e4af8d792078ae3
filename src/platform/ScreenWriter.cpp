/*
 * Turns each new frame into terminal bytes by comparing it with shown_, the copy of what the
 * terminal shows. Update walks the cells row by row; a changed cell goes through MoveTo and Write,
 * which sets the rendition before the glyph. The members at_, rendition_ and visibility_ follow
 * the terminal's own state, so the returned bytes must reach it complete and in order. Cleared and
 * Release forget that state, after which the next Update draws every cell.
 */
#include "platform/ScreenWriter.h"

#include <limits>
#include <utility>

namespace gs {
namespace {

// The largest size, so that it never compares as less than the length of a move.
constexpr std::size_t kTooDear = std::numeric_limits<std::size_t>::max();

// Empty parameters are left out because a terminal reads an empty one as 0, which would reset the
// rendition.
void Join(std::string& params, const std::string& param) {
  if (param.empty()) return;
  if (!params.empty()) params += ';';
  params += param;
}

}  // namespace

ScreenWriter::ScreenWriter(TerminalCodes codes, const std::array<Glyph, 256>& glyphs,
                           const std::array<TermLook, 256>& looks)
    : codes_(std::move(codes)), glyphs_(glyphs), looks_(looks) {
  Cleared();
}

Rendition ScreenWriter::RenditionOf(ShownCell cell) const {
  return Rendition{looks_[cell.look], glyphs_[cell.glyph].lineDrawing};
}

void ScreenWriter::Cleared() {
  known_.reset();
  // Assumes that the terminal is back at its normal rendition: the next change is computed from
  // there.
  rendition_ = Rendition{};
  at_.reset();
  visibility_ = -1;
}

std::string ScreenWriter::Release(bool showCursor) {
  std::string out;
  if (rendition_.lineDrawing) out += codes_.exitLineDrawing;
  if (!(rendition_ == Rendition{})) out += codes_.normal;
  if (showCursor && visibility_ != 1) out += codes_.cursor[1];
  // Comes last, since the lines above still need the old rendition_ and visibility_.
  Cleared();
  return out;
}

std::string ScreenWriter::Update(const ShownScreen& cells, CursorState cursor) {
  return Update([&cells](std::size_t i) { return cells[i]; }, cursor);
}

std::string ScreenWriter::Update(const std::function<ShownCell(std::size_t)>& cellAt,
                                 CursorState cursor) {
  std::string out;
  // A cursor that goes away does so before the drawing, one that comes after it.
  if (cursor.visibility == 0 && visibility_ != 0) {
    out += codes_.cursor[0];
    visibility_ = 0;
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::size_t i = static_cast<std::size_t>(row * kColumns + column);
      const ShownCell cell = cellAt(i);
      if (known_[i] && cell == shown_[i]) continue;
      const bool last = i + 1 == shown_.size();
      // Recorded before drawing, because InsertLastCell takes its glyphs from shown_. The cell to
      // its left is current by then as well, having been visited just before.
      shown_[i] = cell;
      known_[i] = true;
      if (last && codes_.lastCellScrolls) {  // writing it would scroll the screen
        InsertLastCell(out);
        continue;
      }
      MoveTo(out, row, column);
      Write(out, cell);
      // In the last column the cursor waits to wrap: where it is then is not certain.
      if (column + 1 < kColumns) {
        at_ = std::pair(row, column + 1);
      } else {
        at_.reset();
      }
    }
  }
  // A cursor the terminal cannot hide still stands where the program put it.
  if (cursor.visibility != 0 || codes_.cursor[0].empty()) MoveTo(out, cursor.row, cursor.column);
  if (cursor.visibility != 0) {
    if (visibility_ != cursor.visibility) {
      const std::string& shape = codes_.cursor[static_cast<std::size_t>(cursor.visibility)];
      // The very visible cursor's sequence may change only the shape (screen, tmux).
      if (shape.empty() || visibility_ != 1) out += codes_.cursor[1];
      // Going from hidden to very visible sends the normal sequence and then the shape; from
      // normal to very visible, the shape alone. For visibility 1 the line above has already sent
      // all that is needed.
      if (cursor.visibility != 1) out += shape;
      visibility_ = cursor.visibility;
    }
  }
  return out;
}

void ScreenWriter::Write(std::string& out, ShownCell cell) {
  SetRendition(out, RenditionOf(cell));
  const Glyph& glyph = glyphs_[cell.glyph];
  out.append(glyph.bytes.data(), glyph.size);
}

void ScreenWriter::InsertLastCell(std::string& out) {
  // Written in the column before it, then pushed into place by the cell that belongs
  // there, inserted before it; a terminal that cannot insert leaves it as it is.
  const bool insertMode = codes_.insertCharacter.empty();
  if (insertMode && codes_.enterInsert.empty()) return;
  const int row = kRows - 1, column = kColumns - 2;
  const std::size_t before = static_cast<std::size_t>(row * kColumns + column);
  MoveTo(out, row, column);
  Write(out, shown_[before + 1]);
  at_ = std::pair(row, column + 1);
  MoveTo(out, row, column);
  out += insertMode ? codes_.enterInsert : codes_.insertCharacter;
  Write(out, shown_[before]);
  // Left on, insert mode would make later glyphs push the rest of their row to the right instead
  // of replacing it.
  if (insertMode) out += codes_.exitInsert;
  at_ = std::pair(row, column + 1);
}

// The bytes needed to write the cells from fromColumn up to, but not including, toColumn again.
// That only works when each one is known and already has the current rendition, since MoveTo
// copies bare glyphs without changing it.
std::size_t ScreenWriter::GapCost(int row, int fromColumn, int toColumn) const {
  std::size_t cost = 0;
  for (int column = fromColumn; column < toColumn; ++column) {
    const std::size_t i = static_cast<std::size_t>(row * kColumns + column);
    if (!known_[i] || !(RenditionOf(shown_[i]) == rendition_)) return kTooDear;
    cost += glyphs_[shown_[i].glyph].size;
  }
  return cost;
}

// Starts from the absolute move, the only choice when the position is unknown or in another row,
// and replaces it only by something strictly shorter. With ANSI sequences, going from column 5 to
// 8 in row 4 takes 6 bytes as ESC[5;9H and 4 as ESC[3C, but three unchanged one-byte glyphs take 3
// and win. Across a gap of four they would only tie, and the move stays.
void ScreenWriter::MoveTo(std::string& out, int row, int column) {
  if (at_ == std::pair(row, column)) return;
  std::string best = codes_.cup(row, column);
  if (at_ && at_->first == row) {
    const int from = at_->second;
    auto consider = [&best](std::string move) {
      if (move.size() < best.size()) best = std::move(move);
    };
    if (codes_.hpa) consider(codes_.hpa(column));
    if (column > from && codes_.cuf) consider(codes_.cuf(column - from));
    // The unchanged cells up to the next change, written again, may cost less.
    if (column > from && GapCost(row, from, column) < best.size()) {
      best.clear();
      for (int c = from; c < column; ++c) {
        const Glyph& glyph = glyphs_[shown_[static_cast<std::size_t>(row * kColumns + c)].glyph];
        best.append(glyph.bytes.data(), glyph.size);
      }
    }
  }
  out += best;
  at_ = std::pair(row, column);
}

void ScreenWriter::SetRendition(std::string& out, const Rendition& rendition) {
  if (rendition == rendition_) return;
  if (codes_.ansi) {
    out += AnsiChange(rendition_, rendition);
  } else {
    // Describes the whole rendition, so the previous one matters only for leaving line drawing.
    out += codes_.absolute(rendition);
    if (rendition_.lineDrawing && !rendition.lineDrawing && !codes_.absoluteLeavesLineDrawing)
      out += codes_.exitLineDrawing;
  }
  rendition_ = rendition;
}

// Gives the shortest step that only adds to the old look, or a reset followed by all of the new
// look. Single attributes are not switched off one by one: parameter 0 clears them together. With
// "1" for bold and "31" for a colour, normal to bold in that colour gives ESC[1;31m, and dropping
// only the bold afterwards gives ESC[0;31m, the colour being sent again because the reset cleared
// it.
std::string ScreenWriter::AnsiChange(const Rendition& from, const Rendition& to) const {
  struct Attribute {
    bool TermLook::*flag;
    const std::string* code;
  };
  const Attribute attributes[] = {
      {&TermLook::bold, &codes_.bold},           {&TermLook::dim, &codes_.dim},
      {&TermLook::underline, &codes_.underline}, {&TermLook::blink, &codes_.blink},
      {&TermLook::reverse, &codes_.reverse},
  };
  const TermLook& a = from.look;
  const TermLook& b = to.look;
  // A negative colour stands for the terminal's default, which is reached here only through a
  // reset.
  bool reset = (b.foreground < 0 && a.foreground >= 0) || (b.background < 0 && a.background >= 0);
  for (const Attribute& attribute : attributes)
    if (a.*attribute.flag && !(b.*attribute.flag) && !attribute.code->empty()) reset = true;

  std::string params = reset ? "0" : "";
  for (const Attribute& attribute : attributes)
    if (b.*attribute.flag && (reset || !(a.*attribute.flag))) Join(params, *attribute.code);
  if (b.foreground >= 0 && (reset || b.foreground != a.foreground))
    Join(params, codes_.foreground[static_cast<std::size_t>(b.foreground)]);
  if (b.background >= 0 && (reset || b.background != a.background))
    Join(params, codes_.background[static_cast<std::size_t>(b.background)]);

  // With no parameters nothing is sent, as a bare ESC[m would itself be a reset.
  std::string out = params.empty() ? "" : "\x1b[" + params + "m";
  if (to.lineDrawing != from.lineDrawing)
    out += to.lineDrawing ? codes_.enterLineDrawing : codes_.exitLineDrawing;
  return out;
}

}  // namespace gs
