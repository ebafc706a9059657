/*
 * Updates the caption only when the main window exists; the show and hide notifications always
 * run.
 */
#include "notation/ShowMelodyError.h"

#include "shared/Interface_Forms.h"

void ShowMelodyError(const std::string& strMessage) {
  if (gfrmMain) gfrmMain->SetMelodyErrorsCaption(strMessage);
  NotifyShowMelodyError();
  NotifyHideMelodyError();
}
