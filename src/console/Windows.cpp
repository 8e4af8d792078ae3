/*
 * Draws shadowed windows on the console and runs the loops that wait for the user. The key waits
 * poll the console and pass what they get through HotKeyFilter, so help and the exit question work
 * during them; ExitConfirm polls the console directly and so cannot start itself again. OpenWindow
 * and CloseWindow share one saved region, so a window must be closed, with the same coordinates,
 * before the next one opens. A yes to the exit question leaves through a ProgramExit exception,
 * which passes through whatever wait was running.
 */
#include "console/Windows.h"

namespace gs {

namespace {

constexpr char kCtrlC[] = "\x03";  // asks to exit, as F10 does

// Draws in other colours for a while: the scheme's frame and text attributes are put back
// however the while ends, an exception included.
class BorrowedColors {
 public:
  BorrowedColors(ColorScheme& scheme, int attr)
      : scheme_(scheme), frame_(scheme.FrameAttr), text_(scheme.TextAttr) {
    scheme_.FrameAttr = scheme_.TextAttr = attr;
  }
  ~BorrowedColors() {
    scheme_.FrameAttr = frame_;
    scheme_.TextAttr = text_;
  }
  BorrowedColors(const BorrowedColors&) = delete;
  BorrowedColors& operator=(const BorrowedColors&) = delete;

 private:
  ColorScheme& scheme_;
  const int frame_, text_;
};

}  // namespace

void Windows::OpenWindow(int top, int left, int bottom, int right) {
  // The save must come first: after any drawing, window_ would hold the new window instead of what
  // it covers.
  window_ = con_.SaveRegion(top, left, bottom + 1, right + 2);
  con_.MouseHide();
  con_.ClearRegion(top, left, bottom, right, scheme_.FrameAttr);
  con_.DrawBox(top, left, bottom, right, 2, scheme_.FrameAttr);
  con_.MouseShow();
  // The shadow is an L: two columns to the right, starting one row below the top, and one row
  // beneath, starting two columns in.
  con_.PaintRegion(top + 1, right + 1, bottom, right + 2, ShadowAttr);
  con_.PaintRegion(bottom + 1, left + 2, bottom + 1, right + 2, ShadowAttr);
}

void Windows::CloseWindow(int top, int left, int bottom, int right) {
  con_.RestoreRegion(top, left, bottom + 1, right + 2, window_);
  window_.clear();
}

void Windows::Notice(const std::string& line) {
  // The limit leaves room for the shadow: 72 characters give width 76, left 3 and right 78, and
  // the shadow ends in column 80.
  constexpr int kTop = 11, kBottom = 13, kMaxText = kColumns - 8;
  const std::string text = line.substr(0, kMaxText);
  const int width = static_cast<int>(text.size()) + 4;
  const int left = (kColumns - width) / 2 + 1;
  const int right = left + width - 1;
  const int row = con_.CursorRow(), column = con_.CursorColumn();
  OpenWindow(kTop, left, kBottom, right);
  con_.PrintAt(text, kTop + 1, left + 2, scheme_.AlertAttr);
  WaitKey();
  CloseWindow(kTop, left, kBottom, right);
  con_.Locate(row, column);
}

void Windows::HotKeyFilter(std::string& key) {
  if (IsExtended(key, Key::F1)) {
    // Without registered hot keys F1 shows nothing, but the key is still swallowed.
    if (HotKeys* hot = con_.hotKeys()) hot->ShowHelp();
    key.clear();
  } else if (IsExtended(key, Key::F10) || key == kCtrlC) {
    ExitConfirm();
    key.clear();
  }
}

void Windows::WaitKey() {
  for (;;) {
    std::string key = con_.InKey();
    int x, y, buttons;
    con_.MouseState(x, y, buttons);
    // The key goes through the filter even when a button is held, so that F1 or F10
    // typed in the same poll is not lost.
    HotKeyFilter(key);
    if (buttons != 0 || !key.empty()) return;
  }
}

std::string Windows::ReadKey() {
  for (;;) {
    std::string key = con_.InKey();
    HotKeyFilter(key);
    if (!key.empty()) return key;
  }
}

std::string Windows::ReadKeyOrRightButton() {
  for (;;) {
    std::string key = con_.InKey();
    int x = 0, y = 0, buttons = 0;
    con_.MouseState(x, y, buttons);
    // The test is for the right button alone; with the left one held too, buttons is 3 and the
    // wait goes on. A key read in the same turn is dropped in favour of Esc.
    if (buttons == 2) return kEscKey;
    HotKeyFilter(key);
    if (!key.empty()) return key;
  }
}

// Reading stops at the point, whatever follows it, and adds a half: "  -12.5" gives whole 12, then
// -12.5. A lone "-" counts as content and gives zero, not an empty result.
std::optional<float> FieldValue(const std::string& field) {
  bool any = false, negative = false, half = false;
  float whole = 0;
  for (std::size_t k = 0; k < field.size(); ++k) {
    char c = field[k];
    if (c == ' ') continue;
    any = true;
    if (c == '-') negative = true;
    else if (c >= '0' && c <= '9') whole = whole * 10 + static_cast<float>(c - '0');
    else if (c == '.') {
      half = true;
      break;
    }
  }
  if (!any) return std::nullopt;
  float v = whole + (half ? 0.5f : 0.0f);
  return negative ? -v : v;
}

void Windows::NumberField(float& value, int width, int& status) {
  if (width < 1) width = 1;
  const auto w = static_cast<std::size_t>(width);
  const int row = con_.CursorRow(), column = con_.CursorColumn();
  auto show = [&](const std::string& field) {
    con_.Locate(row, column);
    con_.PrintDirect(field, scheme_.FrameAttr);
  };
  for (;;) {  // each turn starts an empty field
    // The field keeps exactly w characters: typing drops one on the left and appends on the right,
    // and count tells how many cells are in use.
    std::string field(w, ' ');
    int count = 0, halfAt = 0;
    bool restart = false;
    while (!restart) {
      std::string key = ReadKey();
      if (key == kEscKey) {
        status = FieldCancelled;
        return;
      }
      if (key == kEnterKey) {
        std::optional<float> v = FieldValue(field);
        if (!v) {
          status = FieldEmpty;
          value = 0;
        } else {
          value = *v;
        }
        return;
      }
      const bool backspace = key == "\b";
      // In a full field a further key, other than Backspace, Enter or Esc, sounds the effect and
      // throws away the whole entry.
      if (count == width && !backspace) {
        con_.SoundEffect(6);
        show(std::string(w, ' '));
        restart = true;
        continue;
      }
      auto shiftRight = [&] { field = " " + field.substr(0, w - 1); };
      if (backspace) {
        if (count == 0) continue;
        // The point and its 5 go together. At width 5, "12" and a point give " 12.5" with halfAt 3
        // and count 4; one Backspace shifts twice, leaving "   12" and count 2.
        if (halfAt != 0) {
          shiftRight();
          count = halfAt;
          halfAt = 0;
        }
        --count;
        shiftRight();
        show(field);
        continue;
      }
      if (key.size() != 1) continue;
      const char c = key[0];
      if (c == '.') {
        // Two free cells are needed, because the line below drops two on the left to append ".5".
        if (status == -1 && halfAt == 0 && count < width - 1) {
          field = field.substr(2) + ".5";
          halfAt = count + 1;
          count = width - 1;
          show(field);
        }
        continue;
      }
      const bool minusOk = c == '-' && status < 1 && count == 0;
      const bool digitOk = c >= '0' && c <= '9' && halfAt == 0;
      if (!minusOk && !digitOk) continue;
      field = field.substr(1) + c;
      ++count;
      show(field);
    }
  }
}

void Windows::ExitConfirm() {
  const int row = con_.CursorRow(), column = con_.CursorColumn();
  con_.Locate(15, 31);
  std::string key;
  {
    // The scope ends before the answer is acted on, so the scheme's own colours are back before
    // ExitProgram runs or the exception is thrown.
    const BorrowedColors colors(scheme_, 112);
    con_.DoubleBox(1, 19, scheme_);
    con_.PrintDirect("Exit Program? (Y/N)", scheme_.TextAttr);
    while (key != "Y" && key != "y" && key != "N" && key != "n") key = con_.InKey();
  }
  if (key == "Y" || key == "y") {
    if (HotKeys* hot = con_.hotKeys()) hot->ExitProgram();
    throw ProgramExit{0};
  }
  con_.DoubleBox(0, 0, scheme_);
  con_.Locate(row, column);
}

}  // namespace gs
