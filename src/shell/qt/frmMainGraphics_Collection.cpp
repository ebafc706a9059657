// The lower panel's Collection mode: the collection list and the New, Open, Close, Add, Update,
// Rename, Remove, Up and Down commands, the hand-off box txtOpen and the command line.
//
// TODO(issue 9): the bodies marked "minimal" below are placeholders that keep the window usable
// until the collection panel arrives; they are to be filled there.
#include <QLineEdit>
#include <QMimeData>

#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "shell/Instant_Help.h"
#include "shell/qt/ShowInstantHelp.h"
#include "shell/qt/frmMainGraphics.h"

void frmMainGraphics::WireCollectionHandlers() {
  connect(lstCollection, &List::Click, this, &frmMainGraphics::lstCollection_Click);
  connect(lstCollection, &List::DblClick, this, &frmMainGraphics::lstCollection_DblClick);
  connect(lstCollection, &List::KeyPress, this, &frmMainGraphics::lstCollection_KeyPress);
  connect(lstCollection, &List::MouseMove, this, &frmMainGraphics::lstCollection_MouseMove);
  connect(lstCollection, &List::EditComplete, this, &frmMainGraphics::lstCollection_EditComplete);
  connect(lstCollection, &List::OLEDragDrop, this,
          [this](const QMimeData* Data) { lstCollection_OLEDragDrop(Data); });
  connect(btnNew, &Button::Click, this, &frmMainGraphics::btnNew_Click);
  connect(btnOpen, &Button::Click, this, &frmMainGraphics::btnOpen_Click);
  connect(btnClose, &Button::Click, this, &frmMainGraphics::btnClose_Click);
  connect(btnAdd, &Button::Click, this, &frmMainGraphics::btnAdd_Click);
  connect(btnUpdate, &Button::Click, this, &frmMainGraphics::btnUpdate_Click);
  connect(btnRename, &Button::Click, this, &frmMainGraphics::btnRename_Click);
  connect(btnRemove, &Button::Click, this, &frmMainGraphics::btnRemove_Click);
  connect(btnItemUp, &Button::Click, this, &frmMainGraphics::btnItemUp_Click);
  connect(btnItemDown, &Button::Click, this, &frmMainGraphics::btnItemDown_Click);
  connect(txtOpen, &QLineEdit::textChanged, this, &frmMainGraphics::txtOpen_Change);
}

// The help line over the list: its description while it holds items, empty otherwise.
void frmMainGraphics::lstCollection_MouseMove(short /*Button*/, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  ShowInstantHelp(lstCollection->ListCount() > 0 ? 19 : kHelpEmpty);
}

void frmMainGraphics::lstCollection_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::lstCollection_DblClick() {
  // minimal (issue 9)
}

void frmMainGraphics::lstCollection_KeyPress(short /*KeyAscii*/) {
  // minimal (issue 9)
}

void frmMainGraphics::lstCollection_EditComplete() {
  // minimal (issue 9)
}

void frmMainGraphics::lstCollection_OLEDragDrop(const QMimeData* /*Data*/) {
  // minimal (issue 9)
}

void frmMainGraphics::btnNew_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnOpen_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnClose_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnAdd_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnUpdate_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnRename_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnRemove_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnItemUp_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::btnItemDown_Click() {
  // minimal (issue 9)
}

void frmMainGraphics::txtOpen_Change() {
  // minimal (issue 9)
}

void frmMainGraphics::OpenCollectionFile(const std::string& /*strFileName*/, bool /*blnReadOnly*/) {
  // minimal (issue 9)
}

void frmMainGraphics::IntrfcCollectionClosed() {
  // minimal (issue 9)
}

void frmMainGraphics::IntrfcMelodyAddUpdate(bool /*blnAddUpdate*/) {
  // minimal (issue 9)
}

void frmMainGraphics::IntrfcReadOnlyCollection(bool /*blnReadOnly*/) {
  // minimal (issue 9)
}

void frmMainGraphics::ProcessCommandLine() {
  // minimal (issue 9)
}

bool frmMainGraphics::CheckOLEDrop(const QMimeData* /*Data*/) {
  // minimal (issue 9)
  return false;
}
