/*
 * Turns the terminal library's description of the current terminal into ready strings and
 * functions for the output stage. A missing string capability becomes null or an empty string, and
 * padding is stripped from the sequences. Colours and attributes are prepared in two ways: as bare
 * ANSI parameters, if all that are needed have that form, and as a function that builds a whole
 * rendition. The functions keep pointers into the library's description, so its terminal must be
 * set up beforehand and last as long as they are called.
 */
#include "platform/CursesCodes.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>

namespace gs {
namespace {

// A capability's string with its padding ($<2>) taken out: terminals on a
// pseudo-terminal or a fast line need none, and the library sends none there either.
std::string WithoutPadding(const char* value) {
  std::string text;
  for (const char* p = value; p && *p; ++p) {
    // In "a$<5>b" the jump to '>' and the loop's own step leave "ab"; a "$<" with no '>' after it
    // is kept as text.
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

const char* Raw(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  // tigetstr gives -1 for a name that is no string capability and null for one the terminal lacks;
  // both become null.
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string Cap(const char* name) { return WithoutPadding(Raw(name)); }

// The parameter of an ANSI rendition sequence ("\x1b[1m" gives "1"); empty when the
// sequence has another form.
std::string AnsiParameter(const std::string& sequence) {
  if (sequence.size() < 4 || !sequence.starts_with("\x1b[") || !sequence.ends_with('m')) return {};
  // Drops the two leading characters and the final 'm': "\x1b[31m" has 5 characters, so 2 are
  // taken from index 2, "31".
  const std::string parameter = sequence.substr(2, sequence.size() - 3);
  const bool digits = std::all_of(parameter.begin(), parameter.end(),
                                  [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
  return digits ? parameter : "";
}

std::string Parametrized(const char* capability, int a, int b = 0) {
  // A capability with one parameter ignores b. The result is copied at once, as the library may
  // reuse its buffer in the next call.
  return WithoutPadding(tiparm(capability, a, b));
}

// Colours and attributes as ANSI parameters, when every sequence the renditions need has
// that form.
bool TakeAnsi(TerminalCodes& codes, int colors) {
  const char* setaf = Raw("setaf");
  const char* setab = Raw("setab");
  if (colors == 0 || !setaf || !setab) return false;
  // One colour of another form rejects the whole set. Entries filled before that stay in codes,
  // and only the returned false tells them from a complete set.
  for (int n = 0; n < colors && n < 16; ++n) {
    codes.foreground[static_cast<std::size_t>(n)] = AnsiParameter(Parametrized(setaf, n));
    codes.background[static_cast<std::size_t>(n)] = AnsiParameter(Parametrized(setab, n));
    if (codes.foreground[static_cast<std::size_t>(n)].empty() ||
        codes.background[static_cast<std::size_t>(n)].empty())
      return false;
  }
  struct Attribute {
    const char* name;
    std::string TerminalCodes::*code;
  };
  const Attribute attributes[] = {{"bold", &TerminalCodes::bold},
                                  {"dim", &TerminalCodes::dim},
                                  {"smul", &TerminalCodes::underline},
                                  {"blink", &TerminalCodes::blink},
                                  {"rev", &TerminalCodes::reverse}};
  for (const Attribute& attribute : attributes) {
    const std::string sequence = Cap(attribute.name);
    codes.*attribute.code = AnsiParameter(sequence);
    // A capability the terminal lacks leaves an empty code and is accepted; one it has in another
    // form is not.
    if (!sequence.empty() && (codes.*attribute.code).empty()) return false;
  }
  return true;
}

// The whole rendition at once: the terminal's sgr (or its normal rendition and each
// attribute's own sequence), then the colours.
std::function<std::string(const Rendition&)> AbsoluteRendition() {
  const char* sgr = Raw("sgr");
  const char* setaf = Raw("setaf");
  const char* setab = Raw("setab");
  const std::string normal = Cap("sgr0");
  const std::string bold = Cap("bold"), dim = Cap("dim"), underline = Cap("smul"),
                    blink = Cap("blink"), reverse = Cap("rev"), lineDrawing = Cap("smacs");
  return [=](const Rendition& r) {
    const TermLook& look = r.look;
    std::string out;
    if (sgr) {
      // terminfo fixes the order of the nine arguments; the zeros are standout, invisible and
      // protected, which a look does not hold.
      out = WithoutPadding(tiparm(sgr, 0, look.underline, look.reverse, look.blink, look.dim,
                                  look.bold, 0, 0, r.lineDrawing));
      // The default rendition goes out as sgr0 when that is the shorter string.
      if (r == Rendition{} && normal.size() < out.size()) out = normal;
    } else {
      out = normal;
      if (look.bold) out += bold;
      if (look.dim) out += dim;
      if (look.underline) out += underline;
      if (look.blink) out += blink;
      if (look.reverse) out += reverse;
      if (r.lineDrawing) out += lineDrawing;
    }
    // Colours go last because the reset within sgr or sgr0 may undo them; a colour of -1 sends
    // nothing.
    if (look.foreground >= 0 && setaf) out += Parametrized(setaf, look.foreground);
    if (look.background >= 0 && setab) out += Parametrized(setab, look.background);
    return out;
  };
}

}  // namespace

TerminalCodes CodesOfCurrentTerminal(int colors) {
  TerminalCodes codes;
  const char* cup = Raw("cup");
  codes.cup = [cup](int row, int column) { return Parametrized(cup, row, column); };
  if (const char* hpa = Raw("hpa"))
    codes.hpa = [hpa](int column) { return Parametrized(hpa, column); };
  if (const char* cuf = Raw("cuf"))
    codes.cuf = [cuf](int count) { return Parametrized(cuf, count); };
  codes.ansi = TakeAnsi(codes, colors);
  codes.absolute = AbsoluteRendition();
  codes.enterLineDrawing = Cap("smacs");
  codes.exitLineDrawing = Cap("rmacs");
  codes.normal = Cap("sgr0");
  // Without sgr the whole rendition starts from sgr0, which on some terminals keeps the
  // character set.
  codes.absoluteLeavesLineDrawing = Raw("sgr") != nullptr || codes.exitLineDrawing.empty() ||
                                    codes.normal.find(codes.exitLineDrawing) != std::string::npos;
  // In the order of CursorVisibility's results: 0 hidden, 1 normal, 2 very visible.
  codes.cursor = {Cap("civis"), Cap("cnorm"), Cap("cvvis")};
  codes.insertCharacter = Cap("ich1");
  // ich with a count of 1 stands in only where ich1 is missing.
  if (const char* ich = Raw("ich"); codes.insertCharacter.empty() && ich)
    codes.insertCharacter = Parametrized(ich, 1);
  codes.enterInsert = Cap("smir");
  codes.exitInsert = Cap("rmir");
  // With am but no xenl, writing the last column wraps at once, so filling the bottom right cell
  // scrolls the screen. tigetflag can also return -1, hence the comparisons with 0.
  codes.lastCellScrolls =
      tigetflag(const_cast<char*>("am")) > 0 && tigetflag(const_cast<char*>("xenl")) <= 0;
  return codes;
}

}  // namespace gs
