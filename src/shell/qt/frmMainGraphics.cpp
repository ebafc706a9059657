/*
 * Builds the main window and makes it the hub between its panels. The constructor creates the
 * window's own buttons, label and timer, then the melody editor, key presses, preview, buttons pad
 * and collection panels, and wires the help line, shortcuts and screen reader names. The window's
 * Intrfc and related methods forward each notification to the panel it concerns. Filtered events
 * of frames and labels keep presses on them from dragging the window, and the panel frames are
 * painted with the window's picture. The close button, the window manager's close and a session
 * logout all go through MayClose and ReleasePreviewFile.
 */
#include "shell/qt/frmMainGraphics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include "collections/qt/CollectionPanel.h"
#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "controls/qt/WindowRegions.h"
#include "keypresses/qt/KeyPressesPanel.h"
#include "notation/qt/ButtonsPadPanel.h"
#include "notation/qt/EditorServices.h"
#include "notation/qt/MelodyEditorActions.h"
#include "notation/qt/MelodyEditorPanel.h"
#include "preview/IPreviewPlayer.h"
#include "preview/qt/PreviewPanel.h"
#include "shared/DataPaths.h"
#include "shell/Instant_Help.h"
#include "shell/qt/AccessibleNames.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/EditorWindowHooks.h"
#include "shell/qt/KeyboardShortcuts.h"
#include "shell/qt/OpenWithShell.h"
#include "shell/qt/SessionEnd.h"
#include "shell/qt/WindowDrag.h"
#include "shell/qt/frmAboutGraphics.h"

namespace {

// Height of the drag strip along the top of the window.
constexpr int kDragStripTwips = 525;
constexpr short kLeftButton = 1;

// The panel frames: each covers what lies beneath it with the window's own body.
constexpr const char* kPanelFrames[] = {"fraMelodyPreview", "fraKeyPresses", "fraButtonsPad",
                                        "fraCollection"};
// Frames and labels are controls of their own: a press on them is not a press on the window's
// background.
constexpr const char* kMouseSwallowers[] = {
    "fraMelodyPreview", "fraKeyPresses",  "fraButtonsPad", "fraCollection", "fraMelodyErrors",
    "lblMelodyErrors",  "lblInstantHelp", "lblTempo",      "lblSpeed",      "imgTempo",
    "imgTempoText",     "imgSpeed",       "imgSpeedText",  "imgReadOnly"};

}  // namespace

frmMainGraphics::frmMainGraphics(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("frmMainGraphics");
  setWindowTitle("Tonvale");
  setWindowIcon(SkinIcon());
  setFixedSize(Px(7500), Px(6000));
  setMouseTracking(true);
  background_ = SkinPicture("frmMainGraphics", size());
  // EndProgram hides the window first, so it disappears at once, and then leaves the event loop
  // with code 0.
  EndProgram = [this] {
    hide();
    QCoreApplication::exit(0);
  };

  // The window's controls come first and the editor panel before the others, since the later
  // panels are given the editor or its text box.
  CreateWindowControls();
  editor_ = new MelodyEditorPanel(this, *this);
  keyPresses_ = new KeyPressesPanel(this, *editor_, *this);
  preview_ = new PreviewPanel(this, *editor_, *this);  // lies over the Key Presses panel
  pad_ = new ButtonsPadPanel(this, editor_->TextBox());
  collection_ = new CollectionPanel(this, *editor_, *this);
  // Runs after every panel is built, so it also sees the buttons the panels add directly to the
  // window.
  RaiseButtonsAboveFrames();

  connect(btnAbout, &Button::Click, this, &frmMainGraphics::btnAbout_Click);
  connect(btnHelp, &Button::Click, this, &frmMainGraphics::btnHelp_Click);
  connect(btnMinApp, &Button::Click, this, &frmMainGraphics::btnMinApp_Click);
  connect(btnCloseApp, &Button::Click, this, &frmMainGraphics::btnCloseApp_Click);
  connect(tmrHideSplash, &QTimer::timeout, this, &frmMainGraphics::tmrHideSplash_Timer);
  connect(btnButtonsPad, &Button::MouseDown, this,
          [this](short Button) { btnButtonsPad_MouseDown(Button); });
  connect(btnCollection, &Button::MouseDown, this,
          [this](short Button) { btnCollection_MouseDown(Button); });
  // These look controls up by object name, so they must run after all panels have created theirs.
  WatchPanelWidgets();
  WireHelpLine();
  InstallKeyboardShortcuts(*this);
  NameControlsForScreenReaders(*this);
  editorActions_ =
      new MelodyEditorActions(*editor_, MakeEditorWindowHooks(*this, *preview_, *collection_));
  // However the program ends, the preview file goes with it.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
          &frmMainGraphics::ReleasePreviewFile);
}

frmMainGraphics::~frmMainGraphics() = default;

// ---- Layout -------------------------------------------------------------------------------------

void frmMainGraphics::CreateWindowControls() {
  btnAbout = NewButton(this, "btnAbout", 165, 135, 330, 330);
  btnHelp = NewButton(this, "btnHelp", 510, 135, 330, 330);
  btnMinApp = NewButton(this, "btnMinApp", 6675, 120, 330, 330);
  btnCloseApp = NewButton(this, "btnCloseApp", 7020, 120, 330, 330);
  btnButtonsPad = NewButton(this, "btnButtonsPad", 6000, 3060, 1365, 1065);
  // The two mode buttons toggle: Load and the MouseDown handlers keep one of them down at a time.
  btnButtonsPad->SetToggle(true);
  btnCollection = NewButton(this, "btnCollection", 6000, 4140, 1365, 1005);
  btnCollection->SetToggle(true);
  lblInstantHelp =
      NewLabel(this, "lblInstantHelp", TwipsRect(315, 5520, 6825, 210), kHelpCyan, 8.25);
  // The help strip's tooltip lists the keyboard shortcuts.
  lblInstantHelp->setToolTip(KeyboardShortcutsText());
  tmrHideSplash = NewTimer(this, "tmrHideSplash", 1000);
}

// The panels' frames reach a few pixels under the buttons placed around them (the scroll
// buttons, the mode buttons): those buttons stand above the frames, so that no frame cuts into
// them. Their order among themselves stays as it was.
void frmMainGraphics::RaiseButtonsAboveFrames() {
  // children() returns a copy, so raising does not disturb the loop. Each raise puts a button on
  // top, so the buttons end above every other direct child in their former order: buttons A then B
  // become A with B uppermost.
  const QObjectList stacked = children();
  for (QObject* child : stacked) {
    if (auto* button = qobject_cast<Button*>(child)) button->raise();
  }
}

void frmMainGraphics::WatchPanelWidgets() {
  for (const char* name : kMouseSwallowers) {
    // Names with no matching widget are skipped.
    if (QWidget* widget = findChild<QWidget*>(QLatin1String(name)))
      widget->installEventFilter(this);
  }
}

// The help line: a mouse move over a control puts its one-line description there. Backgrounds
// and frames empty it (see PanelEvent); the controls left out here (help, play, stop, tempo,
// reading controls, scroll buttons, the editor) keep what it shows.
void frmMainGraphics::WireHelpLine() {
  for (const ControlText& text : ControlTexts()) {
    auto* button = findChild<Button*>(QLatin1String(text.control));
    // Buttons that are not found, or that are marked kHelpNone, get no handler and leave the line
    // as it is.
    if (button == nullptr || text.lngHelpIndex == kHelpNone) continue;
    // The code is copied into each lambda, so every connection keeps its own value.
    const int32_t code = text.lngHelpIndex;
    connect(button, &Button::MouseMove, this, [this, code] { SetHelpLine(code); });
  }
  for (int i = 0; i < ButtonsPadPanel::kPadButtonCount; ++i) {
    // The pad buttons are found by their numbered names, 0 to kPadButtonCount minus 1, and each
    // empties the line.
    connect(findChild<Button*>(QString("btnButtonsPadButton%1").arg(i)), &Button::MouseMove, this,
            [this] { SetHelpLine(kHelpEmpty); });
  }
  // The list's description while it holds items, empty otherwise.
  List* list = findChild<List*>("lstCollection");
  // ListCount is read at each move, so the text follows the list as items come and go.
  connect(list, &List::MouseMove, this,
          [this, list] { SetHelpLine(list->ListCount() > 0 ? kHelpMelodyList : kHelpEmpty); });
}

void frmMainGraphics::SetHelpLine(int32_t lngHelpIndex) {
  // InstantHelpCaption turns the code into its text.
  SetInstantHelpCaption(InstantHelpCaption(lngHelpIndex));
}

void frmMainGraphics::SetInstantHelpCaption(const std::string& strCaption) {
  SetFittingText(lblInstantHelp, QString::fromStdString(strCaption));
}

// ---- Load ---------------------------------------------------------------------------------------

void frmMainGraphics::Load() {
  SetRoundRectWindowRegion(this, 500, 400, 40, 40, true, true);
  // The panels load after the window region is set and before the colours and the melody errors
  // are applied.
  preview_->Load();
  keyPresses_->Load();
  collection_->Load();
  AdjustColors();
  editor_->IntrfcAdjustMelodyErrors();
  // The window starts in Buttons Pad mode: the button is toggled down and locked, as the mode
  // handlers lock the button of the current mode.
  btnButtonsPad->DoToggle();
  btnButtonsPad->SetLocked(true);
  // The command line is handled last, once the collection has loaded and the mode is set.
  collection_->ProcessCommandLine(strCommandLine);
}

void frmMainGraphics::AdjustColors() {
  // The window body and the editor share the editor's back colour.
  const QColor color = GetEditorBackColor();
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, color);
  setPalette(windowPalette);
  editor_->SetBackColor(color);
}

// ---- Activation, painting, dragging -------------------------------------------------------------

bool frmMainGraphics::event(QEvent* e) {
  // Every activation is forwarded, but Form_Activate acts only on the first one.
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void frmMainGraphics::Form_Activate() {
  if (blnActivatedOnce) return;
  // The splash stays up until the timer fires after the window's first activation.
  tmrHideSplash->start();
  blnActivatedOnce = true;
}

void frmMainGraphics::tmrHideSplash_Timer() {
  if (frmSplash_) {
    frmSplash_->close();
    frmSplash_->deleteLater();
    frmSplash_ = nullptr;
  }
  // repaint draws the window at once, and processEvents runs the events left by the closed splash;
  // stopping the timer means it fires only once.
  repaint();
  QCoreApplication::processEvents();
  tmrHideSplash->stop();
}

void frmMainGraphics::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  ClipToWindowRegion(painter, this);
  painter.drawPixmap(0, 0, background_);
}

void frmMainGraphics::mousePressEvent(QMouseEvent* event) {
  // The main strip is 525 twips, which is 35 pixels.
  DragPress(this, event, kDragStripTwips, blnDragging, intDragX, intDragY);
}

void frmMainGraphics::mouseMoveEvent(QMouseEvent* event) {
  SetHelpLine(kHelpEmpty);
  DragMove(this, event, blnDragging, intDragX, intDragY);
}

void frmMainGraphics::StopDragging() {
  blnDragging = false;
}

bool frmMainGraphics::eventFilter(QObject* watched, QEvent* event) {
  if (PanelEvent(watched, event)) return true;
  return QWidget::eventFilter(watched, event);
}

bool frmMainGraphics::PanelEvent(QObject* watched, QEvent* event) {
  // The match is by object name, so any watched object carrying a panel frame's name counts as a
  // frame.
  const auto isPanelFrame = [watched] {
    for (const char* name : kPanelFrames) {
      if (watched->objectName() == QLatin1String(name)) return true;
    }
    return false;
  };
  switch (event->type()) {
    case QEvent::Paint:
      // A panel covers what lies beneath it (the Melody Preview panel hides the Key Presses
      // panel) with the window's own body.
      if (isPanelFrame()) {
        auto* frame = static_cast<QWidget*>(watched);
        QPainter painter(frame);
        // The window picture is drawn shifted back by the frame's position, so the frame shows
        // exactly the part of the window beneath it; a frame at (100, 200) draws the picture at
        // (-100, -200). Returning false then lets the frame paint its own content on top.
        painter.drawPixmap(-frame->x(), -frame->y(), background_);
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // Presses on watched widgets are consumed, so they never propagate to the window, where
      // mousePressEvent would arm a drag.
      return watched->isWidgetType();
    case QEvent::MouseMove:
      if (isPanelFrame()) {
        SetHelpLine(kHelpEmpty);
        return true;
      }
      if (watched->objectName() == QLatin1String("lblSpeed")) {
        SetHelpLine(kHelpReadingSpeed);
        return true;
      }
      // Other watched widgets, such as lblTempo, swallow the move so that the window's
      // mouseMoveEvent does not empty the help line over them.
      return watched->isWidgetType();
    default:
      return false;
  }
}

// ---- Window buttons -----------------------------------------------------------------------------

void frmMainGraphics::btnMinApp_Click() {
  showMinimized();
}

void frmMainGraphics::btnAbout_Click() {
  // A new dialog is built for each opening and destroyed when exec returns.
  frmAboutGraphics about(this);
  about.exec();
}

void frmMainGraphics::btnHelp_Click() {
  OpenWithShell(QString::fromStdString(gstrHelpFile));
}

void frmMainGraphics::btnCloseApp_Click() {
  // Order matters: the question first, then the removal of the preview file, then blnClosing_, so
  // that the close event EndProgram may cause is accepted.
  if (!MayClose()) return;
  ReleasePreviewFile();
  blnClosing_ = true;
  EndProgram();
}

bool frmMainGraphics::MayClose() {
  // A discard already agreed to during a session end counts as the answer.
  if (!collection_->ItemChanged() || blnDiscardAgreed_) return true;
  if (ConfirmDiscard()) return true;
  // When the user keeps the melody, the collection selects the loaded item again.
  collection_->ReselectLoadedItem();
  return false;
}

void frmMainGraphics::ReleasePreviewFile() {
  PreviewMelodyCommand(kPreviewUnloadMelody);
  const QString path = QString::fromStdString(gstrMelodyWav);
  // The existence check means a second call, such as the close button followed by aboutToQuit,
  // finds nothing to remove.
  if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
}

void frmMainGraphics::closeEvent(QCloseEvent* event) {
  // Closed by the window manager (Alt+F4, the task bar, a window close button of its own): the
  // same question and the same steps as the close button. The window stays until they end it.
  event->ignore();
  // blnClosing_ is set only just before EndProgram, so only the close that ends the program is
  // accepted.
  if (blnClosing_) {
    event->accept();
    return;
  }
  if (blnAskingToClose_) return;  // a second request while the question is open
  // The flag is raised around MayClose, so a close or session request that arrives while the
  // question is open is dropped.
  blnAskingToClose_ = true;
  const bool blnMayClose = MayClose();
  blnAskingToClose_ = false;
  if (!blnMayClose) return;
  ReleasePreviewFile();
  blnClosing_ = true;
  EndProgram();
}

void frmMainGraphics::CommitData(ISessionEndRequest& request) {
  // There is nothing to ask when the program is already ending or the melody is unchanged.
  if (blnClosing_ || !collection_->ItemChanged()) return;
  // A session that does not wait for an answer cannot be asked to stop.
  if (blnAskingToClose_ || !request.AllowsInteraction()) return;
  blnAskingToClose_ = true;
  const bool blnMayClose = MayClose();
  blnAskingToClose_ = false;
  // Release lets the session go on once the question is answered; Cancel then stops the logout
  // when the user keeps the melody.
  request.Release();
  if (!blnMayClose) {
    request.Cancel();
    return;
  }
  // The session closes the window next: the answer holds until the melody changes again.
  blnDiscardAgreed_ = true;
}

bool frmMainGraphics::ConfirmDiscard() {
  return AskConfirmDiscard(this);
}

bool frmMainGraphics::ConfirmRemove() {
  return AskConfirmRemove(this);
}

// ---- Lower panel modes --------------------------------------------------------------------------

void frmMainGraphics::btnButtonsPad_MouseDown(short Button) {
  // Only presses reported as kLeftButton switch modes.
  if (Button != kLeftButton) return;
  btnButtonsPad->SetLocked(true);
  // When the pad is already the mode, only the lock is renewed. From Collection mode, the
  // collection button is unlocked and raised, and the frames swap.
  if (!btnCollection->ButtonDown()) return;
  btnCollection->SetLocked(false);
  btnCollection->DoToggle();
  findChild<QWidget*>("fraCollection")->hide();
  findChild<QWidget*>("fraButtonsPad")->show();
}

void frmMainGraphics::btnCollection_MouseDown(short Button) {
  if (Button != kLeftButton) return;
  btnCollection->SetLocked(true);
  if (!btnButtonsPad->ButtonDown()) return;
  btnButtonsPad->SetLocked(false);
  btnButtonsPad->DoToggle();
  findChild<QWidget*>("fraButtonsPad")->hide();
  findChild<QWidget*>("fraCollection")->show();
}

void frmMainGraphics::IntrfcPreviewMode() {
  preview_->IntrfcPreviewMode();
}

void frmMainGraphics::IntrfcCollectionMode() {
  // When the collection is already the mode, nothing happens; otherwise the button is toggled down
  // and the press is run as if the user had clicked it.
  if (btnCollection->ButtonDown()) return;
  btnCollection->DoToggle();
  btnCollection_MouseDown(kLeftButton);
}

// ---- What one panel means for the others --------------------------------------------------------

void frmMainGraphics::IntrfcMelodyChanged() {
  preview_->IntrfcMelodyChanged();
}

void frmMainGraphics::MelodyEditedByUser() {
  // Any user edit withdraws a discard agreed to during a session end, so the next close asks
  // again.
  blnDiscardAgreed_ = false;
  collection_->MelodyEditedByUser();
}

void frmMainGraphics::IntrfcDummyMelody(const std::string& strMelody) {
  collection_->IntrfcDummyMelody(strMelody);
}

void frmMainGraphics::IntrfcNoActiveMelody(bool blnNoActive) {
  preview_->NoActiveMelody(blnNoActive);
  keyPresses_->NoActiveMelody(blnNoActive);
}

void frmMainGraphics::ShowSavedMelody() {
  keyPresses_->ShowSavedMelody();
}

void frmMainGraphics::ReleaseKeyPressesMode() {
  keyPresses_->ReleaseModeButton();
}

void frmMainGraphics::PreviewBuilding(bool blnBuilding) {
  // The collection is disabled while a preview builds.
  collection_->SetEnabled(!blnBuilding);
}

void frmMainGraphics::PreviewOpened() {
  collection_->PreviewOpened();
}

void frmMainGraphics::LockForPlaying(bool blnPlaying) {
  pad_->SetEnabled(!blnPlaying);
  // While a preview plays, the editor is read-only, which the RTTTL actions and their menu check
  // before acting.
  editor_->SetReadOnly(blnPlaying);
  keyPresses_->LockModeButton(blnPlaying);
}

void frmMainGraphics::LeavePreviewMode() {
  preview_->LeaveForKeyPresses();
}

void frmMainGraphics::LockForReading(bool blnReading) {
  pad_->SetEnabled(!blnReading);
  collection_->SetEnabled(!blnReading);
  preview_->LockModeButton(blnReading);
  // During reading both mode buttons are locked; afterwards only the one that is down stays
  // locked. With the pad down, reading ends with the pad locked and the collection unlocked.
  btnButtonsPad->SetLocked(blnReading || btnButtonsPad->ButtonDown());
  btnCollection->SetLocked(blnReading || btnCollection->ButtonDown());
}

uint8_t frmMainGraphics::ShownTempo() const {
  // The window keeps no tempo of its own; the preview panel's value is the one shown.
  return preview_->ShownTempo();
}

void frmMainGraphics::ShowTempo(uint8_t bytTempo) {
  preview_->ShowTempo(bytTempo);
}

void frmMainGraphics::StopPlaying() {
  preview_->StopPlaying();
}

void frmMainGraphics::PreviewAndPlay() {
  preview_->PreviewAndPlay();
}

// ---- Notifications of the units and the player windows ------------------------------------------

void frmMainGraphics::IntrfcMelodyPreviewFinished() {
  // The notifications below pass straight to the panel that handles them.
  preview_->IntrfcMelodyPreviewFinished();
}

void frmMainGraphics::IntrfcPreviewOpeningComplete() {
  preview_->IntrfcPreviewOpeningComplete();
}

void frmMainGraphics::IntrfcMelodyGenerationError() {
  preview_->IntrfcMelodyGenerationError();
}

void frmMainGraphics::IntrfcShowMelodyError() {
  editor_->IntrfcShowMelodyError();
}

void frmMainGraphics::IntrfcHideMelodyError() {
  editor_->IntrfcHideMelodyError();
}

void frmMainGraphics::SetMelodyErrorsCaption(const std::string& strCaption) {
  editor_->SetMelodyErrorsCaption(strCaption);
}

void frmMainGraphics::IntrfcPronounceKeysSeqFinished() {
  keyPresses_->IntrfcPronounceKeysSeqFinished();
}

void frmMainGraphics::IntrfcNoSoundOutput() {
  // The no-sound message goes to the help line as text, not as a help code, and stays until the
  // next help text replaces it.
  SetInstantHelpCaption(NoSoundOutputCaption());
}

void frmMainGraphics::IntrfcNewKeyPronounced(bool& blnInitialize) {
  keyPresses_->IntrfcNewKeyPronounced(blnInitialize);
}
