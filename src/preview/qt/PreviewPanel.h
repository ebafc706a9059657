// The Melody Preview panel: its mode button btnMelodyPreview, and in the frame fraMelodyPreview
// Generate (btnPreview), Play and Stop stacked at one place, and the tempo with its two buttons
// and their auto-repeat. The tempo shown is what a preview uses and what a collection stores.
#pragma once

#include <QObject>
#include <cstdint>

#include "shared/TempoTable.h"

class Button;
class IMelodyEditor;
class IPreviewPanelHost;
class QFrame;
class QLabel;
class QString;
class QTimer;
class QWidget;

class PreviewPanel : public QObject {
  Q_OBJECT

 public:
  // Builds the mode button and the panel's frame on the window.
  PreviewPanel(QWidget* window, IMelodyEditor& editor, IPreviewPanelHost& host);

  // The window's load: the tempo table and the start tempo; the mode button down and locked.
  void Load();

  // The tempo the label shows (a stored tempo may lie between the table's values).
  uint8_t ShownTempo() const;
  // Shows a tempo loaded with a melody; the table index follows when the tempo is a table value.
  void ShowTempo(uint8_t bytTempo);
  int TempoIndex() const { return varTempoIndex; }

  // Switches to Melody Preview mode unless it shows already.
  void IntrfcPreviewMode();
  // Key Presses mode takes the upper panel: the frame hides, the mode button comes up.
  void LeaveForKeyPresses();
  // The mode button is locked while the key presses are read.
  void LockModeButton(bool blnLocked);

  // The melody changed: Generate shows again.
  void IntrfcMelodyChanged();
  // The editor became empty (true) or not (false): Generate and the tempo follow.
  void NoActiveMelody(bool blnNoActive);
  void IntrfcPlayingMelody(bool blnPlaying);
  void IntrfcPreviewOpeningComplete();
  void IntrfcMelodyGenerationError();
  void IntrfcMelodyPreviewFinished();
  // Stops a preview that plays (a new melody is loaded).
  void StopPlaying();
  // Generates the preview of the editor's melody and plays it.
  void PreviewAndPlay();
  // Builds the last checked melody's preview at the tempo shown into strPath, replacing it at
  // once: built beside it and renamed over it, so a failure leaves no half-built file. False
  // after the user has seen why not.
  bool SavePreviewTo(const QString& strPath);

 private:
  void btnMelodyPreview_MouseDown();
  void btnPreview_Click();
  void btnPlayMelody_Click();
  void btnStopMelody_Click();
  void btnTempoUp_MouseDown();
  void btnTempoDown_MouseDown();
  void btnTempo_MouseUp();
  void tmrChangeTempo_Timer();
  void PrepareTempoArray();
  void ChangeTempo(int32_t uDirection);
  int TempoIndexAfterStep(int32_t uDirection) const;
  void StartTempoRepeat(int32_t uDirection);

  IMelodyEditor& editor_;
  IPreviewPanelHost& host_;
  Button* btnMelodyPreview = nullptr;
  QFrame* fraMelodyPreview = nullptr;
  Button* btnPreview = nullptr;
  Button* btnPlayMelody = nullptr;
  Button* btnStopMelody = nullptr;
  Button* btnTempoUp = nullptr;
  Button* btnTempoDown = nullptr;
  QLabel* lblTempo = nullptr;
  QLabel* imgTempo = nullptr;
  QLabel* imgTempoText = nullptr;
  QTimer* tmrChangeTempo = nullptr;

  TempoArray bytTempos{};
  int varTempoIndex = kStartTempoIndex;
  int32_t lngTempoDirection = 0;
};
