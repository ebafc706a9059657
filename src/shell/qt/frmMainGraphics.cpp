#include "shell/qt/frmMainGraphics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

#include "collections/qt/CommonDialog.h"
#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "controls/qt/WindowRegions.h"
#include "keypresses/IKeyStrokeReader.h"
#include "notation/qt/EditorServices.h"
#include "notation/qt/PlainTextBox.h"
#include "preview/IPreviewPlayer.h"
#include "shared/Data_Paths.h"
#include "shell/Instant_Help.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/OpenWithShell.h"
#include "shell/qt/RtttlEditorActions.h"
#include "shell/qt/ShowInstantHelp.h"
#include "shell/qt/WindowDrag.h"
#include "shell/qt/frmAboutGraphics.h"

namespace {

// Height of the drag strip along the top of the window.
constexpr int kDragStripTwips = 525;

}  // namespace

frmMainGraphics::frmMainGraphics(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("frmMainGraphics");
  setWindowTitle("Tonvale");
  setWindowIcon(SkinIcon());
  setFixedSize(Px(7500), Px(6000));
  setMouseTracking(true);
  background_ = SkinPicture("frmMainGraphics", size());
  EndProgram = [this] {
    hide();
    QCoreApplication::exit(0);
  };

  CreateWindowControls();
  CreateEditor();
  CreateKeyPressesPanel();
  CreatePreviewPanel();  // lies over the Key Presses panel
  CreateButtonsPad();
  CreateCollectionPanel();

  WireWindowHandlers();
  WireEditorHandlers();
  WirePadHandlers();
  WirePreviewHandlers();
  WireCollectionHandlers();
  WireHelpLine();
  rtttlActions = new RtttlEditorActions(*this);
}

frmMainGraphics::~frmMainGraphics() = default;

// ---- Layout -------------------------------------------------------------------------------------

void frmMainGraphics::CreateWindowControls() {
  btnAbout = NewButton(this, "btnAbout", 165, 135, 330, 330);
  btnHelp = NewButton(this, "btnHelp", 510, 135, 330, 330);
  btnMinApp = NewButton(this, "btnMinApp", 6675, 120, 330, 330);
  btnCloseApp = NewButton(this, "btnCloseApp", 7020, 120, 330, 330);

  btnKeyPresses = NewButton(this, "btnKeyPresses", 300, 2595, 1935, 705);
  btnKeyPresses->SetToggle(true);
  btnMelodyPreview = NewButton(this, "btnMelodyPreview", 2220, 2595, 1920, 705);
  btnMelodyPreview->SetToggle(true);
  btnButtonsPad = NewButton(this, "btnButtonsPad", 6000, 3060, 1365, 1065);
  btnButtonsPad->SetToggle(true);
  btnCollection = NewButton(this, "btnCollection", 6000, 4140, 1365, 1005);
  btnCollection->SetToggle(true);

  lblInstantHelp =
      NewLabel(this, "lblInstantHelp", TwipsRect(315, 5520, 6825, 210), kHelpCyan, 8.25);

  txtOpen = new QLineEdit(this);
  txtOpen->setObjectName("txtOpen");
  txtOpen->setGeometry(TwipsRect(1020, 525, 135, 330));
  txtOpen->setFont(BoldFont("MS Sans Serif", 8.25));
  txtOpen->hide();

  dlgCommonDialog = new CommonDialog(this);
  dlgCommonDialog->Filter = "Tonvale Collection (*.mcf)|*.mcf";

  tmrHideSplash = NewTimer(this, "tmrHideSplash", 1000);
}

void frmMainGraphics::CreateEditor() {
  txtMelody = new QPlainTextEdit(this);
  txtMelody->setObjectName("txtMelody");
  txtMelody->setGeometry(TwipsRect(450, 1020, 3510, 1365));
  txtMelody->setFrameShape(QFrame::NoFrame);
  txtMelody->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMelody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtMelody->setTabChangesFocus(true);  // a tab is no part of the notation
  txtMelody->setFont(BoldFont("Arial", 11.25));
  txtMelody->document()->setDocumentMargin(1);
  QPalette palette = txtMelody->palette();
  palette.setColor(QPalette::Text, kMelodyGreen);
  palette.setColor(QPalette::Base, Qt::black);
  txtMelody->setPalette(palette);
  txtMelody->setPlainText("Melody Here\n");
  melodyBox_ = std::make_unique<PlainTextBox>(txtMelody);

  btnMelodyScrollUp = NewButton(this, "btnMelodyScrollUp", 4215, 810, 735, 915);
  btnMelodyScrollUp->SetEnabled(false);
  btnMelodyScrollDown = NewButton(this, "btnMelodyScrollDown", 4215, 1725, 735, 840);
  btnMelodyScrollDown->SetEnabled(false);
  tmrMelodyScroll = NewTimer(this, "tmrMelodyScroll", 100);

  // The error overlay lies over the editor; IntrfcAdjustMelodyErrors fits it at load.
  fraMelodyErrors = new QFrame(this);
  fraMelodyErrors->setObjectName("fraMelodyErrors");
  fraMelodyErrors->setFrameShape(QFrame::NoFrame);
  fraMelodyErrors->setAutoFillBackground(true);
  QPalette errorsPalette = fraMelodyErrors->palette();
  errorsPalette.setColor(QPalette::Window, QColor(0, 0, 128));
  fraMelodyErrors->setPalette(errorsPalette);
  fraMelodyErrors->hide();
  lblMelodyErrors =
      NewLabel(fraMelodyErrors, "lblMelodyErrors", QRect(0, 0, 10, 10), kCaptionYellow, 11.25);
  lblMelodyErrors->setWordWrap(true);
  tmrMelodyErrors = NewTimer(this, "tmrMelodyErrors", 2000);
}

void frmMainGraphics::CreatePreviewPanel() {
  fraMelodyPreview = NewFrame(this, "fraMelodyPreview", 4905, 630, 2355, 2325);
  QWidget* f = fraMelodyPreview;
  imgTempo = NewPicture(f, "imgTempo", 1200, 1680, 600, 600);
  imgTempoText = NewPicture(f, "imgTempoText", 255, 1800, 885, 375);
  lblTempo = NewLabel(f, "lblTempo", TwipsRect(1320, 1845, 330, 210), kCaptionYellow, 9.75);
  // Stacked at one place: Generate on top, Play beneath it, Stop at the bottom.
  btnStopMelody = NewButton(f, "btnStopMelody", 390, 120, 1500, 1500);
  btnPlayMelody = NewButton(f, "btnPlayMelody", 390, 120, 1500, 1500);
  btnPreview = NewButton(f, "btnPreview", 390, 120, 1500, 1500);
  btnPreview->SetEnabled(false);
  btnTempoUp = NewButton(f, "btnTempoUp", 1785, 1650, 315, 300);
  btnTempoDown = NewButton(f, "btnTempoDown", 1785, 1965, 315, 300);
  tmrChangeTempo = NewTimer(this, "tmrChangeTempo", 200);
}

void frmMainGraphics::CreateKeyPressesPanel() {
  fraKeyPresses = NewFrame(this, "fraKeyPresses", 4905, 630, 2355, 2325);
  QWidget* f = fraKeyPresses;
  imgSpeed = NewPicture(f, "imgSpeed", 840, 1620, 1200, 600);
  imgSpeedText = NewPicture(f, "imgSpeedText", -135, 1710, 1020, 465);
  lblSpeed = NewLabel(f, "lblSpeed", TwipsRect(1035, 1785, 780, 240), kCaptionYellow, 9.75);
  lblSpeed->setMouseTracking(true);
  // Resume lies under Pause; Read covers Stop and Pause while it shows.
  btnResumeReading = NewButton(f, "btnResumeReading", 390, 900, 1500, 720);
  btnPauseReading = NewButton(f, "btnPauseReading", 390, 900, 1500, 720);
  btnStopReading = NewButton(f, "btnStopReading", 390, 135, 1500, 780);
  btnReadKeyPresses = NewButton(f, "btnReadKeyPresses", 390, 120, 1500, 1500);
  btnSpeedUp = NewButton(f, "btnSpeedUp", 2010, 1590, 315, 300);
  btnSpeedDown = NewButton(f, "btnSpeedDown", 2010, 1920, 315, 300);
}

void frmMainGraphics::CreateButtonsPad() {
  struct PadKey {
    const char* caption;
    int left, top, width;
  };
  static constexpr std::array<PadKey, kPadButtonCount> kPad = {{
      {"1", 705, 45, 750},     {"2", 1410, 45, 750},    {"3", 2130, 45, 750},
      {"4", 2835, 45, 750},    {"6", 3540, 45, 750},    {"8", 4230, 45, 750},
      {"a", 15, 720, 750},     {"b", 705, 720, 750},    {"c", 1410, 720, 750},
      {"d", 2115, 720, 750},   {"e", 2835, 720, 750},   {"f", 3540, 720, 750},
      {"g", 4230, 720, 750},   {"-", 4950, 720, 750},   {".", 405, 1410, 750},
      {"BS", 1125, 1410, 750}, {" ", 1860, 1410, 1950}, {"Del", 3780, 1410, 750},
      {"#", 4500, 1410, 750},
  }};
  fraButtonsPad = NewFrame(this, "fraButtonsPad", 195, 3255, 5880, 2145);
  for (int i = 0; i < kPadButtonCount; ++i) {
    const PadKey& key = kPad[static_cast<size_t>(i)];
    auto* button = new Button(fraButtonsPad);
    // The control array btnButtonsPadButton(i): each element is named with its index.
    const QString name = QString("btnButtonsPadButton%1").arg(i);
    button->setObjectName(name);
    button->setProperty("Index", i);
    button->SetMaskColor(kMaskBlue);
    button->SetCaption(QString::fromLatin1(key.caption));
    ApplyButtonSkin(button, name, QSize(Px(key.width), Px(735)));
    button->move(Px(key.left), Px(key.top));
    button->setMouseTracking(true);
    btnButtonsPadButton[static_cast<size_t>(i)] = button;
  }
}

void frmMainGraphics::CreateCollectionPanel() {
  fraCollection = NewFrame(this, "fraCollection", 195, 3255, 5880, 2145);
  fraCollection->hide();
  QWidget* f = fraCollection;

  lstCollection = new List(f);
  lstCollection->setObjectName("lstCollection");
  lstCollection->setGeometry(TwipsRect(120, -30, 4785, 1710));
  lstCollection->SetFont(BoldFont("Arial", 9.75));
  lstCollection->SetMaskColor(kMaskBlue);
  lstCollection->SetBackColor(kMaskBlue);
  lstCollection->SetForeColor(kMelodyGreen);
  lstCollection->SetHighlightColor(QColor(0, 192, 192));
  lstCollection->SetHighlightTextColor(kMaskBlue);
  lstCollection->SetItemsLeft(190);
  lstCollection->SetItemsTop(145);
  lstCollection->SetItemsWidth(4075);
  lstCollection->SetOLEDropMode(1);
  ApplyListSkin(lstCollection);

  btnNew = NewButton(f, "btnNew", 4965, 75, 780, 480);
  btnOpen = NewButton(f, "btnOpen", 4965, 630, 780, 480);
  btnClose = NewButton(f, "btnClose", 4965, 1200, 780, 480);
  btnClose->SetEnabled(false);
  imgReadOnly = NewPicture(f, "imgReadOnly", 315, 1620, 4125, 600);
  imgReadOnly->hide();
  btnAdd = NewButton(f, "btnAdd", 0, 1650, 780, 480);
  btnUpdate = NewButton(f, "btnUpdate", 825, 1650, 780, 480);
  btnRename = NewButton(f, "btnRename", 1665, 1650, 780, 480);
  btnRemove = NewButton(f, "btnRemove", 2505, 1650, 780, 480);
  btnItemUp = NewButton(f, "btnItemUp", 3345, 1650, 780, 480, false);
  btnItemDown = NewButton(f, "btnItemDown", 4185, 1650, 780, 480, false);
  for (Button* button : {btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->SetEnabled(false);
  }
}

void frmMainGraphics::WireWindowHandlers() {
  connect(btnAbout, &Button::Click, this, &frmMainGraphics::btnAbout_Click);
  connect(btnHelp, &Button::Click, this, &frmMainGraphics::btnHelp_Click);
  connect(btnMinApp, &Button::Click, this, &frmMainGraphics::btnMinApp_Click);
  connect(btnCloseApp, &Button::Click, this, &frmMainGraphics::btnCloseApp_Click);
  connect(tmrHideSplash, &QTimer::timeout, this, &frmMainGraphics::tmrHideSplash_Timer);
  connect(btnButtonsPad, &Button::MouseDown, this, &frmMainGraphics::btnButtonsPad_MouseDown);
  connect(btnCollection, &Button::MouseDown, this, &frmMainGraphics::btnCollection_MouseDown);
  // Frames and labels are controls of their own: a press on them is not a press on the
  // window's background.
  for (QWidget* panel : std::initializer_list<QWidget*>{
           fraMelodyPreview, fraKeyPresses, fraButtonsPad, fraCollection, fraMelodyErrors,
           lblMelodyErrors, lblInstantHelp, lblTempo, lblSpeed, imgTempo, imgTempoText, imgSpeed,
           imgSpeedText, imgReadOnly}) {
    panel->installEventFilter(this);
  }
}

// ---- Load ---------------------------------------------------------------------------------------

void frmMainGraphics::Load() {
  SetRoundRectWindowRegion(this, 500, 400, 40, 40, true, true);
  PrepareTempoArray();
  lblTempo->setText(QString::number(bytTempos[kStartTempoIndex]));
  varTempoIndex = kStartTempoIndex;
  PrepareSpeedArray();
  lblSpeed->setText(QString::fromStdString(strSpeeds[kStartSpeedIndex]));
  bytSpeedIndex = kStartSpeedIndex;
  // The key-stroke reader starts at the third of the five speeds.
  PronounceKeyStrokesCommand(kReaderSpeed, " 2");
  intLoadedItem = -1;
  dlgCommonDialog->InitDir = QString::fromStdString(gstrMelodiesFolder);
  AdjustColors();
  IntrfcAdjustMelodyErrors();
  btnMelodyPreview->DoToggle();
  btnMelodyPreview->SetLocked(true);
  btnButtonsPad->DoToggle();
  btnButtonsPad->SetLocked(true);
  ProcessCommandLine();
}

void frmMainGraphics::AdjustColors() {
  const QColor color = GetEditorBackColor();
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, color);
  setPalette(windowPalette);
  QPalette melodyPalette = txtMelody->palette();
  melodyPalette.setColor(QPalette::Base, color);
  txtMelody->setPalette(melodyPalette);
  QPalette errorsPalette = fraMelodyErrors->palette();
  errorsPalette.setColor(QPalette::Window, color);
  fraMelodyErrors->setPalette(errorsPalette);
}

// ---- Activation, painting, dragging -------------------------------------------------------------

bool frmMainGraphics::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void frmMainGraphics::Form_Activate() {
  if (blnActivatedOnce) return;
  tmrHideSplash->start();
  blnActivatedOnce = true;
}

void frmMainGraphics::tmrHideSplash_Timer() {
  if (frmSplash_) {
    frmSplash_->close();
    frmSplash_->deleteLater();
    frmSplash_ = nullptr;
  }
  repaint();
  QCoreApplication::processEvents();
  tmrHideSplash->stop();
}

void frmMainGraphics::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

void frmMainGraphics::mousePressEvent(QMouseEvent* event) {
  DragPress(this, event, kDragStripTwips, blnDragging, intDragX, intDragY);
}

void frmMainGraphics::mouseMoveEvent(QMouseEvent* event) {
  ShowInstantHelp(kHelpEmpty);
  DragMove(this, event, blnDragging, intDragX, intDragY);
}

bool frmMainGraphics::eventFilter(QObject* watched, QEvent* event) {
  if (MelodyEvent(watched, event)) return true;
  if (PanelEvent(watched, event)) return true;
  return QWidget::eventFilter(watched, event);
}

bool frmMainGraphics::PanelEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      // A panel covers what lies beneath it (the Melody Preview panel hides the Key Presses
      // panel) with the window's own body.
      if (watched == fraMelodyPreview || watched == fraKeyPresses || watched == fraButtonsPad ||
          watched == fraCollection) {
        auto* frame = static_cast<QWidget*>(watched);
        QPainter painter(frame);
        painter.drawPixmap(-frame->x(), -frame->y(), background_);
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return watched->isWidgetType() && watched != this && watched != txtMelody &&
             watched != txtMelody->viewport();
    case QEvent::MouseMove:
      if (watched == fraMelodyPreview || watched == fraKeyPresses || watched == fraButtonsPad ||
          watched == fraCollection) {
        ShowInstantHelp(kHelpEmpty);
        return true;
      }
      if (watched == lblSpeed) {
        ShowInstantHelp(18);
        return true;
      }
      return watched->isWidgetType() && watched != this && watched != txtMelody &&
             watched != txtMelody->viewport();
    default:
      return false;
  }
}

// ---- Window buttons -----------------------------------------------------------------------------

void frmMainGraphics::btnMinApp_Click() {
  showMinimized();
}

void frmMainGraphics::btnAbout_Click() {
  frmAboutGraphics about(this);
  about.exec();
}

void frmMainGraphics::btnHelp_Click() {
  OpenWithShell(QString::fromStdString(gstrHelpFile), this);
}

void frmMainGraphics::btnCloseApp_Click() {
  if (blnItemChanged && !ConfirmDiscard()) {
    lstCollection->SetListIndex(intLoadedItem);
    return;
  }
  PreviewMelodyCommand(kPreviewUnloadMelody);
  DeleteMelodyWav();
  blnClosing_ = true;
  EndProgram();
}

void frmMainGraphics::DeleteMelodyWav() {
  const QString path = QString::fromStdString(gstrMelodyWav);
  if (!path.isEmpty() && QFile::exists(path)) QFile::remove(path);
}

void frmMainGraphics::closeEvent(QCloseEvent* event) {
  // Closed by any way other than the close button (the task bar, the window manager): the
  // program ends at once, without the question and without deleting the preview.
  event->accept();
  if (blnClosing_) return;
  blnClosing_ = true;
  EndProgram();
}

bool frmMainGraphics::ConfirmDiscard() {
  return AskConfirmDiscard(this);
}

// ---- Panel modes --------------------------------------------------------------------------------

void frmMainGraphics::btnButtonsPad_MouseDown(short Button, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  EnterButtonsPadMode(Button);
}

void frmMainGraphics::btnCollection_MouseDown(short Button, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  EnterCollectionMode(Button);
}

void frmMainGraphics::EnterButtonsPadMode(short Button) {
  if (Button != 1) return;
  btnButtonsPad->SetLocked(true);
  if (!btnCollection->ButtonDown()) return;
  btnCollection->SetLocked(false);
  btnCollection->DoToggle();
  fraCollection->hide();
  fraButtonsPad->show();
}

void frmMainGraphics::EnterCollectionMode(short Button) {
  if (Button != 1) return;
  btnCollection->SetLocked(true);
  if (!btnButtonsPad->ButtonDown()) return;
  btnButtonsPad->SetLocked(false);
  btnButtonsPad->DoToggle();
  fraButtonsPad->hide();
  fraCollection->show();
}

void frmMainGraphics::IntrfcPreviewMode() {
  if (btnMelodyPreview->ButtonDown()) return;
  btnMelodyPreview->DoToggle();
  btnMelodyPreview_MouseDown(1, 0, 0, 0);
}

void frmMainGraphics::IntrfcCollectionMode() {
  if (btnCollection->ButtonDown()) return;
  btnCollection->DoToggle();
  btnCollection_MouseDown(1, 0, 0, 0);
}
