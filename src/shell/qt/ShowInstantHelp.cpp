#include "shell/qt/ShowInstantHelp.h"

#include <QLabel>

#include "shell/Instant_Help.h"
#include "shell/qt/frmMainGraphics.h"

void ShowInstantHelp(int32_t lngHelpIndex) {
  auto* main = dynamic_cast<frmMainGraphics*>(gfrmMain);
  if (main == nullptr || main->lblInstantHelp == nullptr) return;
  const std::string_view text = InstantHelpText(lngHelpIndex);
  main->lblInstantHelp->setText(
      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}
