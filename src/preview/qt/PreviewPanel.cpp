/*
 * Runs the Melody Preview panel: the mode button, Generate, Play and Stop stacked at one spot, and
 * the tempo label with its step buttons. Generate checks the editor's melody, builds the preview
 * file at ShownTempo and asks the player to load it. The player's outcome comes back through the
 * Intrfc methods, which swap the visible button and tell the host. Changing the tempo marks the
 * melody changed, so Generate shows again. Playing locks the tempo buttons and, through the host,
 * the rest of the window.
 */
#include "preview/qt/PreviewPanel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "controls/qt/Button.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/TextBox.h"
#include "notation/TonesAndLengths.h"
#include "notation/qt/IMelodyEditor.h"
#include "preview/IPreviewPlayer.h"
#include "preview/PreviewFile.h"
#include "preview/qt/IPreviewPanelHost.h"
#include "shared/DataPaths.h"
#include "shared/MessageBox.h"

namespace {

constexpr int32_t kTempoUp = 0;
constexpr int32_t kTempoDown = 1;

}  // namespace

PreviewPanel::PreviewPanel(QWidget* window, IMelodyEditor& editor, IPreviewPanelHost& host)
    : QObject(window), editor_(editor), host_(host) {
  setObjectName("PreviewPanel");
  btnMelodyPreview = NewButton(window, "btnMelodyPreview", 2220, 2595, 1920, 705);
  btnMelodyPreview->SetToggle(true);

  fraMelodyPreview = NewFrame(window, "fraMelodyPreview", 4905, 630, 2355, 2325);
  QWidget* f = fraMelodyPreview;
  imgTempo = NewPicture(f, "imgTempo", 1200, 1680, 600, 600);
  imgTempoText = NewPicture(f, "imgTempoText", 255, 1800, 885, 375);
  lblTempo = NewLabel(f, "lblTempo", TwipsRect(1320, 1845, 330, 210), kCaptionYellow, 9.75);
  // Stacked at one place: Generate on top, Play beneath it, Stop at the bottom.
  btnStopMelody = NewButton(f, "btnStopMelody", 390, 120, 1500, 1500);
  btnPlayMelody = NewButton(f, "btnPlayMelody", 390, 120, 1500, 1500);
  // Created last, so it lies above Play and Stop; it starts disabled until NoActiveMelody(false).
  btnPreview = NewButton(f, "btnPreview", 390, 120, 1500, 1500);
  btnPreview->SetEnabled(false);
  btnTempoUp = NewButton(f, "btnTempoUp", 1785, 1650, 315, 300);
  btnTempoDown = NewButton(f, "btnTempoDown", 1785, 1965, 315, 300);
  tmrChangeTempo = NewTimer(this, "tmrChangeTempo", 200);

  connect(btnMelodyPreview, &Button::MouseDown, this, &PreviewPanel::btnMelodyPreview_MouseDown);
  connect(btnPreview, &Button::Click, this, &PreviewPanel::btnPreview_Click);
  connect(btnPlayMelody, &Button::Click, this, &PreviewPanel::btnPlayMelody_Click);
  connect(btnStopMelody, &Button::Click, this, &PreviewPanel::btnStopMelody_Click);
  connect(btnTempoUp, &Button::MouseDown, this, &PreviewPanel::btnTempoUp_MouseDown);
  connect(btnTempoDown, &Button::MouseDown, this, &PreviewPanel::btnTempoDown_MouseDown);
  connect(btnTempoUp, &Button::MouseUp, this, &PreviewPanel::btnTempo_MouseUp);
  connect(btnTempoDown, &Button::MouseUp, this, &PreviewPanel::btnTempo_MouseUp);
  connect(tmrChangeTempo, &QTimer::timeout, this, &PreviewPanel::tmrChangeTempo_Timer);
}

void PreviewPanel::Load() {
  PrepareTempoArray();
  lblTempo->setText(QString::number(bytTempos[kStartTempoIndex]));
  varTempoIndex = kStartTempoIndex;
  // The mode button starts pressed and locked, without running the press handler.
  btnMelodyPreview->DoToggle();
  btnMelodyPreview->SetLocked(true);
}

// ---- The tempo ----------------------------------------------------------------------------------

uint8_t PreviewPanel::ShownTempo() const {
  bool ok = false;
  const int tempo = lblTempo->text().toInt(&ok);
  // An unreadable or out-of-range label falls back to the table value at the current index.
  if (!ok || tempo < 1 || tempo > 255) return bytTempos[static_cast<size_t>(varTempoIndex)];
  return static_cast<uint8_t>(tempo);
}

void PreviewPanel::ShowTempo(uint8_t bytTempo) {
  lblTempo->setText(QString::number(bytTempo));
  // Starts at 1, as the step and search code does. A tempo missing from the table leaves the index
  // where it was, so the label and the index can disagree; TempoIndexAfterStep handles that case.
  for (int i = 1; i < static_cast<int>(bytTempos.size()); ++i) {
    if (bytTempos[static_cast<size_t>(i)] == bytTempo) varTempoIndex = i;
  }
}

void PreviewPanel::PrepareTempoArray() {
  bytTempos = ::PrepareTempoArray();
}

// One step from the tempo shown: from a table value to its neighbour (the ends wrap round); from a
// stored tempo between the table's values to the nearest table value in that direction.
int PreviewPanel::TempoIndexAfterStep(int32_t uDirection) const {
  const uint8_t shown = ShownTempo();
  if (shown == bytTempos[static_cast<size_t>(varTempoIndex)]) {
    return NextTempoIndex(varTempoIndex, uDirection);
  }
  const int last = static_cast<int>(bytTempos.size()) - 1;
  if (uDirection == kTempoUp) {
    for (int i = 1; i <= last; ++i) {
      // With entries 96 and 104 around a shown 100, Up returns the first index whose entry is
      // above 100, the one holding 104; Down returns the last index below, the one holding 96.
      if (bytTempos[static_cast<size_t>(i)] > shown) return i;
    }
    return 1;  // faster than the table: round to the slowest, as Up from the fastest goes
  }
  for (int i = last; i >= 1; --i) {
    if (bytTempos[static_cast<size_t>(i)] < shown) return i;
  }
  // Slower than every entry: wraps to the last index, mirroring the Up case.
  return last;
}

void PreviewPanel::ChangeTempo(int32_t uDirection) {
  varTempoIndex = TempoIndexAfterStep(uDirection);
  lblTempo->setText(QString::number(bytTempos[static_cast<std::size_t>(varTempoIndex)]));
  // The preview built at the old tempo is now out of date, so Generate shows again.
  IntrfcMelodyChanged();
  host_.MelodyEditedByUser();
}

void PreviewPanel::StartTempoRepeat(int32_t uDirection) {
  // The first step happens at once on the press; the timer repeats it until the release.
  ChangeTempo(uDirection);
  lngTempoDirection = uDirection;
  tmrChangeTempo->start();
}

void PreviewPanel::btnTempoUp_MouseDown() {
  StartTempoRepeat(kTempoUp);
}

void PreviewPanel::btnTempoDown_MouseDown() {
  StartTempoRepeat(kTempoDown);
}

void PreviewPanel::btnTempo_MouseUp() {
  tmrChangeTempo->stop();
}

void PreviewPanel::tmrChangeTempo_Timer() {
  // A button locked or disabled while held ignores its release, so the release that would stop
  // the repeat never comes: stop here instead of running through the tempos for ever.
  Button* held = lngTempoDirection == kTempoUp ? btnTempoUp : btnTempoDown;
  if (held->Locked() || !held->Enabled()) {
    tmrChangeTempo->stop();
    return;
  }
  ChangeTempo(lngTempoDirection);
}

// ---- The mode -----------------------------------------------------------------------------------

void PreviewPanel::btnMelodyPreview_MouseDown() {
  // The guard lives until the method returns, so it covers both the restored melody and the
  // read-only change.
  const LoadingMelodyGuard loading = editor_.LoadingMelody();
  host_.ShowSavedMelody();
  // Locked down so a click cannot raise it while the mode shows; LeaveForKeyPresses unlocks it.
  btnMelodyPreview->SetLocked(true);
  fraMelodyPreview->show();
  editor_.SetReadOnly(false);
  host_.ReleaseKeyPressesMode();
}

void PreviewPanel::IntrfcPreviewMode() {
  if (btnMelodyPreview->ButtonDown()) return;
  // The toggle puts the button down first, as a real press would, before the shared press handling
  // runs.
  btnMelodyPreview->DoToggle();
  btnMelodyPreview_MouseDown();
}

void PreviewPanel::LeaveForKeyPresses() {
  fraMelodyPreview->hide();
  if (!btnMelodyPreview->ButtonDown()) return;
  // Unlocked before the toggle raises it, and left unlocked so a press can return to this mode.
  btnMelodyPreview->SetLocked(false);
  btnMelodyPreview->DoToggle();
}

void PreviewPanel::LockModeButton(bool blnLocked) {
  btnMelodyPreview->SetLocked(blnLocked);
}

// ---- Generate, play, stop -----------------------------------------------------------------------

void PreviewPanel::IntrfcMelodyChanged() {
  btnPreview->setVisible(true);
}

void PreviewPanel::NoActiveMelody(bool blnNoActive) {
  btnPreview->SetEnabled(!blnNoActive);
  btnTempoUp->SetLocked(blnNoActive);
  btnTempoDown->SetLocked(blnNoActive);
}

void PreviewPanel::btnPreview_Click() {
  const LoadingMelodyGuard loading = editor_.LoadingMelody();
  // A melody that fails the check stops here, before the collection is disabled, so nothing needs
  // undoing.
  if (!CheckMelody(editor_.MelodyBox(), "")) return;
  host_.PreviewBuilding(true);
  // The loaded preview is unloaded before gstrMelodyWav is built again.
  PreviewMelodyCommand(kPreviewUnloadMelody);
  PrepareTonesAndLengths();
  if (!BuildPreviewFile(gstrMelodyWav, ShownTempo())) {
    host_.PreviewBuilding(false);
    return;
  }
  // Play shows from here on; an open that fails brings Generate back from inside the load.
  btnPreview->setVisible(false);
  PreviewMelodyCommand(kPreviewLoadMelody);
}

void PreviewPanel::btnPlayMelody_Click() {
  PreviewMelodyCommand(kPreviewPlayMelody);
  IntrfcPlayingMelody(true);
  // Hiding Play uncovers Stop beneath it.
  btnPlayMelody->setVisible(false);
}

void PreviewPanel::btnStopMelody_Click() {
  PreviewMelodyCommand(kPreviewStopMelody);
  // Play shows again above Stop and hides it.
  btnPlayMelody->setVisible(true);
  IntrfcPlayingMelody(false);
}

void PreviewPanel::StopPlaying() {
  // A hidden Play means Stop is showing, so a preview is playing.
  if (btnPlayMelody->isHidden()) btnStopMelody_Click();
}

void PreviewPanel::PreviewAndPlay() {
  btnPreview_Click();
  btnPlayMelody_Click();
}

bool PreviewPanel::SavePreviewTo(const QString& strPath) {
  PrepareTonesAndLengths();
  // For "song.wav" the build goes to "song.wav.part"; the target is touched only after that build
  // succeeds.
  const QString partial = strPath + ".part";
  if (!BuildPreviewFile(QFile::encodeName(partial).toStdString(), ShownTempo())) {
    QFile::remove(partial);
    return false;
  }
  // QFile::rename does not replace an existing file, so the old file is removed first.
  QFile::remove(strPath);
  if (!QFile::rename(partial, strPath)) {
    QFile::remove(partial);
    ShowMessage(
        MessageIcon::Error,
        QCoreApplication::translate("MelodyEditorActions", "Save Preview As").toStdString(),
        QCoreApplication::translate("MelodyEditorActions", "The preview could not be saved as %1.")
            .arg(strPath)
            .toStdString());
    return false;
  }
  return true;
}

void PreviewPanel::IntrfcPreviewOpeningComplete() {
  host_.PreviewOpened();
}

// The preview could not be opened: Generate again, and the collection, disabled while the
// preview was built, can be used again (the opening that would enable it never came).
void PreviewPanel::IntrfcMelodyGenerationError() {
  btnPlayMelody->setVisible(true);
  btnPreview->setVisible(true);
  host_.PreviewBuilding(false);
}

void PreviewPanel::IntrfcMelodyPreviewFinished() {
  // A preview that plays to its end is handled like a click on Stop: Play shows again and the
  // locks come off.
  btnStopMelody_Click();
}

void PreviewPanel::IntrfcPlayingMelody(bool blnPlaying) {
  // The repeat timer checks for this lock and stops itself when it finds it.
  btnTempoUp->SetLocked(blnPlaying);
  btnTempoDown->SetLocked(blnPlaying);
  host_.LockForPlaying(blnPlaying);
}
