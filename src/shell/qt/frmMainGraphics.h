// frmMainGraphics: the program's one visible working window. A frameless 500 x 400 pixel window
// cut to a rounded rectangle and painted from its skin picture, holding the melody editor, the
// upper panel (Melody Preview or Key Presses), the lower panel (Buttons Pad or Collection), the
// help strip and the window's own buttons.
//
// The class is spread over several files, one per area:
//   frmMainGraphics.cpp             layout, load, activation, dragging, closing, panel modes
//   frmMainGraphics_Editor.cpp      the melody editor, its scroll buttons and the error overlay
//   frmMainGraphics_Pad.cpp         the Buttons Pad
//   frmMainGraphics_Help.cpp        the help strip's mouse-move wiring
//   frmMainGraphics_Preview.cpp     the Melody Preview and Key Presses panels' handlers
//   frmMainGraphics_Collection.cpp  the Collection panel's handlers
//
// Controls and window variables are public: the player windows, the start-up and the tests reach
// them by name, as the other windows of the program do.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "keypresses/Reading_Speed.h"
#include "shared/Interface_Forms.h"
#include "shared/Tempo_Table.h"

class Button;
class List;
class CollectionFileError;
class CommonDialog;
class PlainTextBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QTimer;
class RtttlEditorActions;

class frmMainGraphics : public QWidget, public IMainWindow {
  Q_OBJECT

 public:
  explicit frmMainGraphics(QWidget* parent = nullptr);
  ~frmMainGraphics() override;

  // The window's load: shape and centring, tempo and speed, colours, panel modes and the command
  // line. Runs once, while the window is still hidden.
  void Load();

  // ---- Controls -------------------------------------------------------------------------------
  Button* btnAbout = nullptr;
  Button* btnHelp = nullptr;
  Button* btnMinApp = nullptr;
  Button* btnCloseApp = nullptr;

  QPlainTextEdit* txtMelody = nullptr;
  Button* btnMelodyScrollUp = nullptr;
  Button* btnMelodyScrollDown = nullptr;
  QTimer* tmrMelodyScroll = nullptr;
  QFrame* fraMelodyErrors = nullptr;
  QLabel* lblMelodyErrors = nullptr;
  QTimer* tmrMelodyErrors = nullptr;

  Button* btnKeyPresses = nullptr;
  Button* btnMelodyPreview = nullptr;
  Button* btnButtonsPad = nullptr;
  Button* btnCollection = nullptr;

  // Upper panel, Melody Preview mode.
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

  // Upper panel, Key Presses mode.
  QFrame* fraKeyPresses = nullptr;
  Button* btnReadKeyPresses = nullptr;
  Button* btnStopReading = nullptr;
  Button* btnPauseReading = nullptr;
  Button* btnResumeReading = nullptr;
  Button* btnSpeedUp = nullptr;
  Button* btnSpeedDown = nullptr;
  QLabel* lblSpeed = nullptr;
  QLabel* imgSpeed = nullptr;
  QLabel* imgSpeedText = nullptr;

  // Lower panel, Buttons Pad mode: the control array btnButtonsPadButton(0..18).
  QFrame* fraButtonsPad = nullptr;
  static constexpr int kPadButtonCount = 19;
  std::array<Button*, kPadButtonCount> btnButtonsPadButton{};

  // Lower panel, Collection mode.
  QFrame* fraCollection = nullptr;
  List* lstCollection = nullptr;
  Button* btnNew = nullptr;
  Button* btnOpen = nullptr;
  Button* btnClose = nullptr;
  Button* btnAdd = nullptr;
  Button* btnUpdate = nullptr;
  Button* btnRename = nullptr;
  Button* btnRemove = nullptr;
  Button* btnItemUp = nullptr;
  Button* btnItemDown = nullptr;
  QLabel* imgReadOnly = nullptr;

  QLabel* lblInstantHelp = nullptr;
  QLineEdit* txtOpen = nullptr;  // hidden; a second start pokes a path into it
  CommonDialog* dlgCommonDialog = nullptr;
  QTimer* tmrHideSplash = nullptr;
  // The editor's RTTTL menu entries and file drops.
  RtttlEditorActions* rtttlActions = nullptr;

  // txtMelody as the core units see a text box (CheckMelody and friends).
  PlainTextBox& MelodyBox() { return *melodyBox_; }

  // ---- Window variables -----------------------------------------------------------------------
  int16_t intDragX = 0;
  int16_t intDragY = 0;
  bool blnDragging = false;
  bool blnActivatedOnce = false;
  TempoArray bytTempos{};
  int varTempoIndex = kStartTempoIndex;
  int32_t lngTempoDirection = 0;
  SpeedArray strSpeeds{};
  uint8_t bytSpeedIndex = kStartSpeedIndex;
  std::string strSavedMelody;
  bool blnLoadingMelody = false;
  bool blnItemChanged = false;
  int16_t intLoadedItem = -1;
  bool blnNamingNewItem = false;
  bool blnCollectionOpen = false;
  int32_t lngScrollDirection = 0;
  bool blnMelodyAtTop = false;
  bool blnMelodyAtBottom = false;
  bool blnMelodyMouseDown = false;
  // Kept by ActivateKey between its calls: the highlighted token of the key-press sequence.
  int16_t intKeyStart = 0;
  int16_t intKeyEnd = 0;

  // ---- Public operations ----------------------------------------------------------------------
  void IntrfcPreviewMode();
  void IntrfcCollectionMode();

  // Melody editor.
  void IntrfcMelodyChanged();
  void IntrfcDummyMelody(const std::string& strMelody);
  void IntrfcNoActiveMelody(bool blnNoActive);
  void IntrfcScrollingMelody();
  void IntrfcScrollingButtonsStatus();
  void IntrfcAdjustMelodyErrors();
  // Runs the melody check on the editor as the program's own rewrite, not the user's edit.
  bool CheckEditorMelody();
  void IntrfcShowMelodyError() override;
  void IntrfcHideMelodyError() override;
  void SetMelodyErrorsCaption(const std::string& strCaption) override;

  // Melody Preview panel.
  void IntrfcMelodyPreviewFinished() override;
  void IntrfcPreviewOpeningComplete() override;
  void IntrfcMelodyGenerationError() override;
  void IntrfcPlayingMelody(bool blnPlaying);
  void PrepareTempoArray();
  void ChangeTempo(int32_t uDirection);

  // Key Presses panel.
  void IntrfcNewKeyPronounced(bool& blnInitialize) override;
  void IntrfcPronounceKeysSeqFinished() override;
  void IntrfcReadingKeyPresses(bool blnReading);
  void PrepareSpeedArray();
  void ChangeReadingSpeed(int32_t uDirection);
  void ActivateKey(bool blnInitialize);

  // Collection panel.
  void OpenCollectionFile(const std::string& strFileName, bool blnReadOnly);
  void IntrfcCollectionClosed();
  void IntrfcMelodyAddUpdate(bool blnAddUpdate);
  void IntrfcReadOnlyCollection(bool blnReadOnly);
  bool ConfirmDiscard();
  void ProcessCommandLine();
  bool CheckOLEDrop(const QMimeData* Data);

  // ---- Start-up and ending --------------------------------------------------------------------
  // The whole command-line text of the program, read by ProcessCommandLine during Load.
  std::string strCommandLine;
  // The splash window that tmrHideSplash unloads one second after the first activation.
  void SetSplashWindow(QWidget* splash) { frmSplash_ = splash; }
  // Ends the program (the close button's last step, and any other way of closing the window).
  // Tests replace it to watch the ending without leaving the test program.
  std::function<void()> EndProgram;

  // ---- Event handlers -------------------------------------------------------------------------
  // Window.
  void btnAbout_Click();
  void btnHelp_Click();
  void btnMinApp_Click();
  void btnCloseApp_Click();
  void tmrHideSplash_Timer();
  void btnButtonsPad_MouseDown(short Button, short Shift, float X, float Y);
  void btnCollection_MouseDown(short Button, short Shift, float X, float Y);

  // Melody editor.
  void txtMelody_Change();
  void btnMelodyScrollUp_MouseDown(short Button, short Shift, float X, float Y);
  void btnMelodyScrollDown_MouseDown(short Button, short Shift, float X, float Y);
  void btnMelodyScroll_MouseUp(short Button, short Shift, float X, float Y);
  void tmrMelodyScroll_Timer();
  void tmrMelodyErrors_Timer();

  // Buttons Pad.
  void btnButtonsPadButton_MouseDown(int Index, short Button, short Shift, float X, float Y);

  // Melody Preview and Key Presses panels.
  void btnMelodyPreview_MouseDown(short Button, short Shift, float X, float Y);
  void btnPreview_Click();
  void btnPlayMelody_Click();
  void btnStopMelody_Click();
  void btnTempoUp_MouseDown(short Button, short Shift, float X, float Y);
  void btnTempoDown_MouseDown(short Button, short Shift, float X, float Y);
  void btnTempo_MouseUp(short Button, short Shift, float X, float Y);
  void tmrChangeTempo_Timer();
  void btnKeyPresses_MouseDown(short Button, short Shift, float X, float Y);
  void btnReadKeyPresses_Click();
  void btnStopReading_Click();
  void btnPauseReading_Click();
  void btnResumeReading_Click();
  void btnSpeedUp_MouseDown(short Button, short Shift, float X, float Y);
  void btnSpeedDown_MouseDown(short Button, short Shift, float X, float Y);

  // Collection panel.
  void lstCollection_Click();
  void lstCollection_DblClick();
  void lstCollection_KeyPress(short KeyAscii);
  void lstCollection_MouseMove(short Button, short Shift, float X, float Y);
  void lstCollection_EditComplete();
  void lstCollection_OLEDragDrop(const QMimeData* Data);
  void btnNew_Click();
  void btnOpen_Click();
  void btnClose_Click();
  void btnAdd_Click();
  void btnUpdate_Click();
  void btnRename_Click();
  void btnRemove_Click();
  void btnItemUp_Click();
  void btnItemDown_Click();
  void txtOpen_Change();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout, one builder per area (frmMainGraphics.cpp).
  void CreateWindowControls();
  void CreateEditor();
  void CreatePreviewPanel();
  void CreateKeyPressesPanel();
  void CreateButtonsPad();
  void CreateCollectionPanel();
  // Wiring of the controls' events, one per area and file.
  void WireWindowHandlers();
  void WireEditorHandlers();
  void WirePadHandlers();
  void WireHelpLine();
  void WirePreviewHandlers();
  void WireCollectionHandlers();

  void AdjustColors();
  void Form_Activate();
  void EnterButtonsPadMode(short Button);
  void EnterCollectionMode(short Button);
  // True when the event belongs to txtMelody or its viewport and was handled there.
  bool MelodyEvent(QObject* watched, QEvent* event);
  // True when a frame or label swallowed the mouse event, as a control of its own.
  bool PanelEvent(QObject* watched, QEvent* event);
  void DeleteMelodyWav();
  // Collection panel (frmMainGraphics_Collection.cpp).
  void EndNameEdit();
  bool CloseCollectionPanel();
  void ResyncCollectionList();
  void StartNameEdit();
  bool CheckMelodyToStore();
  void MelodyNotStored(const char* strAction, const CollectionFileError& error);
  void MoveSelectedMelody(int step);
  bool MelodyTextEmpty() const;
  uint8_t ShownTempo() const;
  // The editor's text as the core units see it (Latin-1).
  std::string MelodyText() const;

  std::unique_ptr<PlainTextBox> melodyBox_;
  QPixmap background_;
  QPointer<QWidget> frmSplash_;
  bool blnNoActiveMelody = false;  // remembered emptiness of the editor's text
  bool blnClosing_ = false;
};
