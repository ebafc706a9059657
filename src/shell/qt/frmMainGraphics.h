// frmMainGraphics: the program's one visible working window. A frameless 500 x 400 pixel window
// cut to a rounded rectangle and painted from its skin picture. It hosts the panels, each built
// and handled in its own subsystem:
//   the melody editor and the Buttons Pad   notation/qt  (MelodyEditorPanel, ButtonsPadPanel)
//   Melody Preview and the tempo            preview/qt   (PreviewPanel)
//   Key Presses and the reading speed       keypresses/qt (KeyPressesPanel)
//   the collection                          collections/qt (CollectionPanel)
// The window itself keeps its layout, load, activation, dragging, closing and minimising, the
// help and About buttons, the two lower-panel mode buttons and the help line, and passes what
// one panel means for another between them through the panels' host interfaces.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "collections/qt/ICollectionPanelHost.h"
#include "keypresses/qt/IKeyPressesPanelHost.h"
#include "notation/qt/IMelodyEditorHost.h"
#include "preview/qt/IPreviewPanelHost.h"
#include "shared/Interface_Forms.h"

class Button;
class ButtonsPadPanel;
class CollectionPanel;
class KeyPressesPanel;
class MelodyEditorPanel;
class PreviewPanel;
class QLabel;
class QTimer;
class MelodyEditorActions;
class ISessionEndRequest;

class frmMainGraphics : public QWidget,
                        public IMainWindow,
                        private IMelodyEditorHost,
                        private IPreviewPanelHost,
                        private IKeyPressesPanelHost,
                        private ICollectionPanelHost {
  Q_OBJECT

 public:
  explicit frmMainGraphics(QWidget* parent = nullptr);
  ~frmMainGraphics() override;

  // The window's load: shape and centring, tempo and speed, colours, panel modes and the command
  // line. Runs once, while the window is still hidden.
  void Load();

  // The whole command-line text of the program, read by the collection panel during Load.
  std::string strCommandLine;
  // The splash window that tmrHideSplash unloads one second after the first activation.
  void SetSplashWindow(QWidget* splash) { frmSplash_ = splash; }
  // Ends the program (the close button's last step, and any other way of closing the window).
  // Tests replace it to watch the ending without leaving the test program.
  std::function<void()> EndProgram;
  // The session is about to end: with a melody not stored, asks whether it may be discarded
  // and cancels the logout when it may not.
  void CommitData(ISessionEndRequest& request);
  void tmrHideSplash_Timer();

  // ---- Operations of the window ---------------------------------------------------------------
  void IntrfcPreviewMode() override;
  void IntrfcCollectionMode() override;

  // IMainWindow: the notifications of the units and the player windows.
  void IntrfcMelodyPreviewFinished() override;
  void IntrfcPreviewOpeningComplete() override;
  void IntrfcMelodyGenerationError() override;
  void IntrfcShowMelodyError() override;
  void IntrfcHideMelodyError() override;
  void IntrfcPronounceKeysSeqFinished() override;
  void IntrfcNewKeyPronounced(bool& blnInitialize) override;
  void IntrfcNoSoundOutput() override;
  void SetMelodyErrorsCaption(const std::string& strCaption) override;
  void SetInstantHelpCaption(const std::string& strCaption) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // IMelodyEditorHost
  void IntrfcMelodyChanged() override;
  void MelodyEditedByUser() override;
  void IntrfcDummyMelody(const std::string& strMelody) override;
  void IntrfcNoActiveMelody(bool blnNoActive) override;
  // IPreviewPanelHost
  void ShowSavedMelody() override;
  void ReleaseKeyPressesMode() override;
  void PreviewBuilding(bool blnBuilding) override;
  void PreviewOpened() override;
  void LockForPlaying(bool blnPlaying) override;
  // IKeyPressesPanelHost
  void LeavePreviewMode() override;
  void LockForReading(bool blnReading) override;
  // ICollectionPanelHost
  bool ConfirmDiscard() override;
  bool ConfirmRemove() override;
  void StopDragging() override;
  uint8_t ShownTempo() const override;
  void ShowTempo(uint8_t bytTempo) override;
  void StopPlaying() override;
  void PreviewAndPlay() override;

  void CreateWindowControls();
  void WireHelpLine();
  // Puts the text of a help code into the window's own help line.
  void SetHelpLine(int32_t lngHelpIndex);
  void WatchPanelWidgets();
  void RaiseButtonsAboveFrames();
  void AdjustColors();
  void Form_Activate();
  void btnAbout_Click();
  void btnHelp_Click();
  void btnMinApp_Click();
  void btnCloseApp_Click();
  void btnButtonsPad_MouseDown(short Button);
  void btnCollection_MouseDown(short Button);
  // True when a frame or label swallowed the mouse event, as a control of its own.
  bool PanelEvent(QObject* watched, QEvent* event);
  // The close button's question: false when the user keeps a melody not stored.
  bool MayClose();
  // The last steps of every way out: the preview player lets go of melody.wav, which is deleted.
  void ReleasePreviewFile();

  Button* btnAbout = nullptr;
  Button* btnHelp = nullptr;
  Button* btnMinApp = nullptr;
  Button* btnCloseApp = nullptr;
  Button* btnButtonsPad = nullptr;
  Button* btnCollection = nullptr;
  QLabel* lblInstantHelp = nullptr;
  QTimer* tmrHideSplash = nullptr;

  MelodyEditorPanel* editor_ = nullptr;
  ButtonsPadPanel* pad_ = nullptr;
  PreviewPanel* preview_ = nullptr;
  KeyPressesPanel* keyPresses_ = nullptr;
  CollectionPanel* collection_ = nullptr;
  MelodyEditorActions* editorActions_ = nullptr;

  int16_t intDragX = 0;
  int16_t intDragY = 0;
  bool blnDragging = false;
  bool blnActivatedOnce = false;

  QPixmap background_;
  QPointer<QWidget> frmSplash_;
  bool blnClosing_ = false;
  bool blnAskingToClose_ = false;
  bool blnDiscardAgreed_ = false;  // the user let a logout discard the melody
};
