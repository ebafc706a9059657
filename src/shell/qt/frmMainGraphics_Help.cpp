// The help strip: a mouse move over a control puts its one-line description into
// lblInstantHelp. Backgrounds and frames empty it (see eventFilter); the controls left out here
// (help, play, stop, tempo, reading controls, scroll buttons, the editor) keep what it shows.
#include "controls/qt/Button.h"
#include "shell/qt/ShowInstantHelp.h"
#include "shell/qt/frmMainGraphics.h"

void frmMainGraphics::WireHelpLine() {
  const struct {
    Button* button;
    int32_t code;
  } table[] = {
      {btnCollection, 0},
      {btnButtonsPad, 1},
      {btnMelodyPreview, 2},
      {btnKeyPresses, 3},
      {btnNew, 4},
      {btnOpen, 5},
      {btnClose, 6},
      {btnItemUp, 7},
      {btnItemDown, 8},
      {btnRename, 9},
      {btnRemove, 10},
      {btnUpdate, 11},
      {btnAdd, 12},
      {btnPreview, 13},
      {btnCloseApp, 15},
      {btnMinApp, 16},
      {btnReadKeyPresses, 17},
      {btnSpeedUp, 18},
      {btnSpeedDown, 18},
      {btnAbout, 20},
  };
  for (const auto& entry : table) {
    const int32_t code = entry.code;
    connect(entry.button, &Button::MouseMove, this, [code] { ShowInstantHelp(code); });
  }
  for (Button* pad : btnButtonsPadButton) {
    connect(pad, &Button::MouseMove, this, [] { ShowInstantHelp(14); });
  }
}
