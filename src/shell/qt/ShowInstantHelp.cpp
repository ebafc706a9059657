/*
 * Hands a help code to the main window's help line; when gfrmMain is null or not a
 * frmMainGraphics, nothing happens.
 */
#include "shell/qt/ShowInstantHelp.h"

#include "shell/qt/frmMainGraphics.h"

void ShowInstantHelp(int32_t lngHelpIndex) {
  auto* main = dynamic_cast<frmMainGraphics*>(gfrmMain);
  if (main != nullptr) main->SetHelpLine(lngHelpIndex);
}
