#include "controls/qt/List.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "controls/qt/Accessibility.h"
#include "controls/qt/Button.h"
#include "controls/qt/MaskedPicture.h"
#include "controls/qt/Twips.h"
#include "shared/MessageBox.h"

namespace {

constexpr int kRows = 6;
const int kArrowSize = Px(495);
constexpr int kScrollStartInterval = 100;
const int kFocusBoxLeft = Px(10000);  // outside the visible area

int Pixels(long lngTwips) {
  return Px(static_cast<int>(lngTwips));
}

// A colour of a switched-off list: most of its brightness and colour gone, so that the rows
// read as resting while the host has the list off.
QColor Dimmed(const QColor& color) {
  const QColor grey(95, 100, 115);
  const auto mix = [](int c, int g) { return (c * 35 + g * 65) / 100; };
  return {mix(color.red(), grey.red()), mix(color.green(), grey.green()),
          mix(color.blue(), grey.blue())};
}

// The list only reads what is dropped: it takes a copy (or a link), never a move, so that a file
// manager never deletes a file dragged onto it.
bool AcceptAsCopy(QDropEvent* event) {
  const Qt::DropActions possible = event->possibleActions();
  if (possible & Qt::CopyAction) {
    event->setDropAction(Qt::CopyAction);
  } else if (possible & Qt::LinkAction) {
    event->setDropAction(Qt::LinkAction);
  } else {
    event->ignore();
    return false;
  }
  event->accept();
  return true;
}

}  // namespace

List::List(QWidget* parent) : QWidget(parent) {
  backColor_ = QApplication::palette().color(QPalette::Button);
  for (int i = 0; i < kRows; ++i) {
    auto* row = new QLabel(this);
    row->setObjectName(QStringLiteral("ListItem%1").arg(i));
    row->setMouseTracking(true);
    row->setTextFormat(Qt::PlainText);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->installEventFilter(this);
    rows_[static_cast<size_t>(i)] = row;
  }
  btnUpArrow = new Button(this);
  btnUpArrow->setObjectName(QStringLiteral("btnUpArrow"));
  btnDownArrow = new Button(this);
  btnDownArrow->setObjectName(QStringLiteral("btnDownArrow"));
  for (Button* arrow : {btnUpArrow, btnDownArrow}) {
    arrow->SetEnabled(false);  // an empty list has nothing to scroll
    arrow->resize(kArrowSize, kArrowSize);
    arrow->installEventFilter(this);
    connect(arrow, &Button::MouseMove, this, &List::MouseMove);
  }
  connect(btnUpArrow, &Button::MouseDown, this, [this](short b, short, float, float) {
    if (b == 1) ArrowPressed(0);
  });
  connect(btnDownArrow, &Button::MouseDown, this, [this](short b, short, float, float) {
    if (b == 1) ArrowPressed(1);
  });

  tmrScroll = new QTimer(this);
  tmrScroll->setObjectName(QStringLiteral("tmrScroll"));
  tmrScroll->setInterval(kScrollStartInterval);
  connect(tmrScroll, &QTimer::timeout, this, &List::ScrollTick);

  txtEdit = new QLineEdit(this);
  txtEdit->setObjectName(QStringLiteral("txtEdit"));
  txtEdit->setFrame(false);
  txtEdit->hide();
  txtEdit->setEnabled(false);
  txtEdit->installEventFilter(this);

  noData_ = new QMimeData;
  noData_->setParent(this);

  txtFocus = new QLineEdit(this);
  txtFocus->setObjectName(QStringLiteral("txtFocus"));
  txtFocus->setGeometry(kFocusBoxLeft, 0, 20, 20);
  txtFocus->installEventFilter(this);
  // Only the keys' holder: screen readers hear the selected melody it is named after, not a
  // text box of its own.
  HideFromScreenReaders(txtFocus);

  ArrangeItems();
  CenterArrows();
  AlignArrowsRight();
}

// ---- properties -------------------------------------------------------------------------------

void List::SetFont(const QFont& newFont) {
  setFont(newFont);
}

QString List::GetList(int Index) const {
  if (Index < 0 || Index >= ListCount()) return {};
  return ItemsList.at(Index);
}

void List::SetList(int Index, const QString& strItem) {
  if (Index < 0 || Index >= ListCount()) return;
  ItemsList[Index] = strItem;
  ShowItems();
}

void List::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

QColor List::MaskColor() const {
  return btnUpArrow->MaskColor();
}

void List::SetMaskColor(const QColor& color) {
  btnUpArrow->SetMaskColor(color);
  btnDownArrow->SetMaskColor(color);
  pictureShown_ = SeeThroughMask(picture_, color);
  update();
}

void List::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  pictureShown_ = SeeThroughMask(picture, MaskColor());
  update();
}

void List::SetForeColor(const QColor& color) {
  foreColor_ = color;
  ArrangeItems();
}

QPixmap List::PictureUpArrowUp() const {
  return btnUpArrow->PictureUp();
}
QPixmap List::PictureUpArrowDown() const {
  return btnUpArrow->PictureDown();
}
QPixmap List::PictureUpArrowDisabled() const {
  return btnUpArrow->PictureDisabled();
}
QPixmap List::PictureDownArrowUp() const {
  return btnDownArrow->PictureUp();
}
QPixmap List::PictureDownArrowDown() const {
  return btnDownArrow->PictureDown();
}
QPixmap List::PictureDownArrowDisabled() const {
  return btnDownArrow->PictureDisabled();
}

void List::SetPictureUpArrowUp(const QPixmap& picture) {
  btnUpArrow->SetPictureUp(picture);
  AlignArrowsRight();
  CenterArrows();
}
void List::SetPictureUpArrowDown(const QPixmap& picture) {
  btnUpArrow->SetPictureDown(picture);
}
void List::SetPictureUpArrowDisabled(const QPixmap& picture) {
  btnUpArrow->SetPictureDisabled(picture);
}
void List::SetPictureDownArrowUp(const QPixmap& picture) {
  btnDownArrow->SetPictureUp(picture);
  AlignArrowsRight();
  CenterArrows();
}
void List::SetPictureDownArrowDown(const QPixmap& picture) {
  btnDownArrow->SetPictureDown(picture);
}
void List::SetPictureDownArrowDisabled(const QPixmap& picture) {
  btnDownArrow->SetPictureDisabled(picture);
}

void List::SetItemsLeft(long lngTwips) {
  itemsLeft_ = lngTwips;
  ArrangeItems();
  AlignArrowsRight();
  CenterArrows();
}

void List::SetItemsTop(long lngTwips) {
  itemsTop_ = lngTwips;
  ArrangeItems();
  AlignArrowsRight();
  CenterArrows();
}

void List::SetItemsWidth(long lngTwips) {
  itemsWidth_ = lngTwips;
  ArrangeItems();
}

void List::SetListIndex(int v) {
  if (v == -1) {
    if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
    listIndex_ = -1;
    storeIndex_ = -1;
    intSelectedRow = -1 - intTopItem;
    NameFocusBoxAfterSelection();
    return;
  }
  if (v < 0 || v >= ListCount()) return;
  listIndex_ = v;
  SelectItem(v);
}

QString List::Text() const {
  return GetList(storeIndex_);
}

void List::SetText(const QString& strText) {
  const int index = static_cast<int>(ItemsList.indexOf(strText));
  if (index >= 0) storeIndex_ = index;
  ShowItems();
}

void List::SetOLEDropMode(int intMode) {
  dropMode_ = intMode;
  setAcceptDrops(intMode == 1);
}

void List::SetFocus() {
  txtFocus->setFocus();
}

QStringList List::DroppedFiles(const QMimeData* Data) {
  QStringList files;
  if (Data == nullptr || !Data->hasUrls()) return files;
  for (const QUrl& url : Data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

bool List::IsRowHighlighted(int i) const {
  return i >= 0 && i < kRows && highlighted_[static_cast<size_t>(i)];
}

// ---- layout and display -----------------------------------------------------------------------

void List::ArrangeItems() {
  const int h = QFontMetrics(font()).height();
  for (int i = 0; i < kRows; ++i) {
    QLabel* row = rows_[static_cast<size_t>(i)];
    row->setFont(font());
    row->setGeometry(Pixels(itemsLeft_), i * h + Pixels(itemsTop_), Pixels(itemsWidth_), h);
  }
  ResetItems();
}

void List::CenterArrows() {
  const QLabel* first = rows_[0];
  const int m = first->y() + kRows * first->height() / 2;
  btnUpArrow->move(btnUpArrow->x(), m - btnUpArrow->height());
  btnDownArrow->move(btnDownArrow->x(), m);
  btnDownArrow->SetMaskColor(btnUpArrow->MaskColor());
  if (ListCount() < kRows) {
    btnUpArrow->SetEnabled(false);
    btnDownArrow->SetEnabled(false);
  }
}

void List::AlignArrowsRight() {
  for (Button* arrow : {btnUpArrow, btnDownArrow})
    arrow->move(width() - arrow->width(), arrow->y());
}

void List::ResetItems() {
  for (int i = 0; i < kRows; ++i) {
    ShowRowText(i, QString());
    SetRowLook(i, false);
  }
  btnUpArrow->SetEnabled(false);
  btnDownArrow->SetEnabled(false);
  intTopItem = 0;
  intSelectedRow = -1;
  blnAtTop = true;
  blnAtBottom = true;
}

void List::ShowItems() {
  const int n = std::min(kRows, ListCount() - intTopItem);
  for (int i = 0; i < kRows; ++i) {
    ShowRowText(i, i < n ? ItemsList.at(intTopItem + i) : QString());
  }
}

// A name longer than its row ends with "…" instead of being cut through a letter; the whole name
// shows as the row's tooltip.
void List::ShowRowText(int i, const QString& strItem) {
  QLabel* row = rows_[static_cast<size_t>(i)];
  const QString shown = row->fontMetrics().elidedText(strItem, Qt::ElideRight, row->width());
  row->setText(shown);
  row->setToolTip(shown == strItem ? QString() : strItem);
}

void List::UpdateArrows() {
  btnUpArrow->SetEnabled(!blnAtTop);
  btnDownArrow->SetEnabled(!blnAtBottom);
}

void List::SetRowLook(int i, bool blnHighlighted) {
  QLabel* row = rows_[static_cast<size_t>(i)];
  highlighted_[static_cast<size_t>(i)] = blnHighlighted;
  QPalette palette = row->palette();
  const QColor text = blnHighlighted ? highlightTextColor_ : foreColor_;
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, highlightColor_);
  // While the list is off (its panel rests) the rows and the highlight show dimmed.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Dimmed(text));
  palette.setColor(QPalette::Disabled, QPalette::Window, Dimmed(highlightColor_));
  row->setPalette(palette);
  row->setAutoFillBackground(blnHighlighted);
}

bool List::RowEmpty(int i) const {
  return i < 0 || i >= kRows || rows_[static_cast<size_t>(i)]->text().isEmpty();
}

void List::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backColor_.rgb() != MaskColor().rgb()) painter.fillRect(rect(), backColor_);
  if (!pictureShown_.isNull()) painter.drawPixmap(0, 0, pictureShown_);
}

void List::resizeEvent(QResizeEvent*) {
  AlignArrowsRight();
}

void List::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    ArrangeItems();
    CenterArrows();
  }
  QWidget::changeEvent(event);
}

// ---- rows -------------------------------------------------------------------------------------

void List::RowPress(int i, short intButton) {
  txtFocus->setFocus();
  blnRowPressed = true;
  // Only the press that ends an edit may swallow the Click of its own release.
  blnEditJustEnded = false;
  if (intButton != 1) return;
  if (!txtEdit->isHidden()) {
    EditItemInPlace(true);
    blnEditJustEnded = true;
    return;
  }
  if (RowEmpty(i)) return;
  if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
  SetRowLook(i, true);
  intSelectedRow = i;
  storeIndex_ = intTopItem + i;
  listIndex_ = intTopItem + i;
  NameFocusBoxAfterSelection();
}

void List::NameFocusBoxAfterSelection() {
  const QString selected = Text();
  txtFocus->setAccessibleName(selected.isEmpty() ? accessibleName() : selected);
}

void List::RowRelease(int i, short intButton) {
  if (RowEmpty(i) || !blnRowPressed) return;
  blnRowPressed = false;
  if (intButton != 1) return;
  if (blnEditJustEnded) {
    blnEditJustEnded = false;
    return;
  }
  emit Click();
}

bool List::RowFilter(int i, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      RowPress(i, MouseButtonCode(mouse->button()));
      return true;
    case QEvent::MouseButtonRelease:
      RowRelease(i, MouseButtonCode(mouse->button()));
      return true;
    case QEvent::MouseButtonDblClick:
      emit DblClick();
      return true;
    case QEvent::MouseMove: {
      const QPointF p = mouse->position();
      emit MouseMove(MouseButtonsCode(mouse->buttons()), ShiftCode(mouse->modifiers()),
                     static_cast<float>(p.x()), static_cast<float>(p.y()));
      return true;
    }
    default:
      return false;
  }
}

// ---- selection and scrolling ------------------------------------------------------------------

void List::SelectItem(int v) {
  const int d = v - intTopItem;
  int row = d;
  if (d < 0) {
    intTopItem = v;
    row = 0;
    ShowItems();
  } else if (d > kRows - 1) {
    intTopItem = v - (kRows - 1);
    row = kRows - 1;
    ShowItems();
  }
  blnAtTop = intTopItem == 0;
  blnAtBottom = intTopItem >= ListCount() - kRows;
  UpdateArrows();
  RowPress(row, 1);
  RowRelease(row, 1);
}

void List::ScrollItems(int direction) {
  if (direction == 0) {
    if (intTopItem == 0) return;
    --intTopItem;
    ShowItems();
    if (intSelectedRow >= -1 && intSelectedRow <= kRows - 2) {
      RowPress(intSelectedRow + 1, 1);
    } else {
      if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
      ++intSelectedRow;
    }
  } else {
    if (intTopItem >= ListCount() - kRows) return;
    ++intTopItem;
    ShowItems();
    if (intSelectedRow >= 1 && intSelectedRow <= kRows) {
      RowPress(intSelectedRow - 1, 1);
    } else {
      if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
      --intSelectedRow;
    }
  }
  blnAtTop = intTopItem == 0;
  blnAtBottom = intTopItem >= ListCount() - kRows;
}

void List::MoveSelection(int direction) {
  // With an edit open, the key only commits it: moving first would let the commit write the
  // name into whatever item the move brought onto the edited row.
  if (!txtEdit->isHidden()) {
    RowPress(intSelectedRow, 1);
    RowRelease(intSelectedRow, 1);
    return;
  }
  int r = intSelectedRow;
  if (direction == 0) {
    if (storeIndex_ <= 0) return;  // at the first item, or nothing selected
    if (r >= 1 && r <= kRows - 1) {
      --r;
    } else if (r == 0) {
      ScrollItems(0);
    } else {
      SelectItem(intTopItem + intSelectedRow - 1);
    }
  } else {
    if (storeIndex_ == ListCount() - 1) return;
    if (r >= 0 && r <= kRows - 2) {
      ++r;
    } else if (r == kRows - 1) {
      ScrollItems(1);
    } else {
      SelectItem(intTopItem + intSelectedRow + 1);
    }
  }
  btnUpArrow->SetEnabled(intTopItem != 0);
  btnDownArrow->SetEnabled(intTopItem < ListCount() - kRows);
  if (r >= 0 && r <= kRows - 1) {
    RowPress(r, 1);
    RowRelease(r, 1);
  }
}

void List::JumpSelection(int v) {
  // With an edit open, the key only commits it, as Up and Down do.
  if (!txtEdit->isHidden()) {
    MoveSelection(0);
    return;
  }
  if (ListCount() == 0) return;
  v = std::clamp(v, 0, ListCount() - 1);
  const bool shown = intSelectedRow >= 0 && intSelectedRow < kRows;
  if (v == storeIndex_ && shown) return;  // already there: no second Click
  listIndex_ = v;
  SelectItem(v);
}

void List::ArrowPressed(int direction) {
  ScrollItems(direction);
  UpdateArrows();
  blnArrowPressed = true;
  lngArrowDirection = direction;
  tmrScroll->start();
}

void List::ArrowReleased() {
  UpdateArrows();
  tmrScroll->stop();
  tmrScroll->setInterval(kScrollStartInterval);
}

void List::ScrollTick() {
  ScrollItems(static_cast<int>(lngArrowDirection));
  if (tmrScroll->interval() > 3) tmrScroll->setInterval(tmrScroll->interval() - 2);
}

// ---- editing ----------------------------------------------------------------------------------

void List::EditItem() {
  EditItemInPlace(false);
}

void List::EditItemInPlace(bool finish) {
  if (listIndex_ == -1) return;
  if (!finish) {
    if (intSelectedRow < 0) {
      intTopItem += intSelectedRow;
      intSelectedRow = 0;
      ShowItems();
    } else if (intSelectedRow > kRows - 1) {
      intTopItem += intSelectedRow - (kRows - 1);
      intSelectedRow = kRows - 1;
      ShowItems();
    }
    const QLabel* row = rows_[static_cast<size_t>(intSelectedRow)];
    txtEdit->setEnabled(true);
    txtEdit->setGeometry(row->geometry());
    QPalette palette = txtEdit->palette();
    // A background of the mask colour would be see-through: edit on the display's black.
    const bool seeThrough = backColor_.rgb() == MaskColor().rgb();
    palette.setColor(QPalette::Base, seeThrough ? QColor(Qt::black) : backColor_);
    palette.setColor(QPalette::Text, foreColor_);
    txtEdit->setPalette(palette);
    txtEdit->setFont(font());
    txtEdit->show();
    txtEdit->raise();
    txtEdit->setText(ItemsList.at(intTopItem + intSelectedRow));
    txtEdit->selectAll();
    txtEdit->setFocus();
    txtEdit->update();
    btnUpArrow->SetEnabled(false);
    btnDownArrow->SetEnabled(false);
    return;
  }
  if (txtEdit->text().isEmpty()) {
    ShowMessage(
        MessageIcon::Error,
        QCoreApplication::translate("CollectionPanel", "Melody Name").toStdString(),
        QCoreApplication::translate("CollectionPanel", "You must type a name for the melody.")
            .toStdString());
    txtEdit->setFocus();
    txtEdit->update();
    return;
  }
  const int item = intTopItem + intSelectedRow;
  if (item >= 0 && item < ListCount() && intSelectedRow >= 0 && intSelectedRow < kRows) {
    ItemsList[item] = txtEdit->text();
    ShowRowText(intSelectedRow, txtEdit->text());
  }
  CloseEditBox();
  NameFocusBoxAfterSelection();
  emit EditComplete();
}

// Hides the name box; the arrows come back as the list's place allows.
void List::CloseEditBox() {
  txtEdit->hide();
  txtEdit->setEnabled(false);
  btnUpArrow->SetEnabled(intTopItem > 0);
  btnDownArrow->SetEnabled(ListCount() - intTopItem > kRows);
}

void List::CancelEdit() {
  CloseEditBox();
  SetFocus();
  emit EditCancelled();
}

// ---- items ------------------------------------------------------------------------------------

void List::AddItem(const QString& Item, int Index) {
  if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
  if (Index >= 0 && Index <= ListCount()) {
    ItemsList.insert(Index, Item);
    if (storeIndex_ >= Index) ++storeIndex_;
  } else {
    ItemsList.append(Item);
  }
  ShowAddedItems();
}

void List::AddItems(const QStringList& Items) {
  if (Items.isEmpty()) return;
  if (intSelectedRow >= 0 && intSelectedRow < kRows) SetRowLook(intSelectedRow, false);
  ItemsList.append(Items);
  ShowAddedItems();
}

// The view after items were appended: it jumps to the last six items, the selected item keeps
// its highlight when it is among them, and the arrows follow.
void List::ShowAddedItems() {
  if (ListCount() > kRows) {
    intSelectedRow += intTopItem;
    intTopItem = ListCount() - kRows;
    intSelectedRow -= intTopItem;
    if (intSelectedRow >= 0 && intSelectedRow < kRows) RowPress(intSelectedRow, 1);
  }
  ShowItems();
  blnAtTop = intTopItem <= 0;
  blnAtBottom = true;
  btnUpArrow->SetEnabled(intTopItem != 0);
  btnDownArrow->SetEnabled(intTopItem < ListCount() - kRows);
}

void List::RemoveItem(int Index) {
  if (Index < 0 || Index >= ListCount()) return;
  const bool hadSelection = listIndex_ >= 0;
  ItemsList.removeAt(Index);
  if (storeIndex_ == Index)
    storeIndex_ = -1;
  else if (storeIndex_ > Index)
    --storeIndex_;
  if (intTopItem > 0 && ListCount() - intTopItem <= kRows) --intTopItem;
  ShowItems();
  btnUpArrow->SetEnabled(intTopItem != 0);
  btnDownArrow->SetEnabled(intTopItem < ListCount() - kRows);
  if (ListCount() == 0) {
    listIndex_ = -1;
    storeIndex_ = -1;
    ResetItems();
    NameFocusBoxAfterSelection();
    return;
  }
  int r = intSelectedRow;
  if (r > ListCount() - intTopItem - 1) r = intSelectedRow - 1;
  if (r >= 0 && r < kRows) {
    RowPress(r, 1);
    RowRelease(r, 1);
  } else if (hadSelection) {
    // The selected item was scrolled out of view: select the item that took the removed one's
    // place (or the new last one), bringing it into view.
    listIndex_ = std::min(Index, ListCount() - 1);
    SelectItem(listIndex_);
  } else {
    intSelectedRow = -1 - intTopItem;
  }
}

void List::Clear() {
  ItemsList.clear();
  SetListIndex(-1);
  ResetItems();
}

// ---- keys, arrows and drops -------------------------------------------------------------------

bool List::KeyFilter(QObject* watched, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  // From no selection (store index -1) PageDown selects the last row of the first page.
  const int current = storeIndex_;
  switch (key->key()) {
    case Qt::Key_Up:
      MoveSelection(0);
      return true;
    case Qt::Key_Down:
      MoveSelection(1);
      return true;
    case Qt::Key_PageUp:
      JumpSelection(current < 0 ? 0 : current - kRows);
      return true;
    case Qt::Key_PageDown:
      JumpSelection(current + kRows);
      return true;
    case Qt::Key_Home:
      // In the name box Home and End move the cursor.
      if (watched == txtEdit) return false;
      JumpSelection(0);
      return true;
    case Qt::Key_End:
      if (watched == txtEdit) return false;
      JumpSelection(ListCount() - 1);
      return true;
    default:
      break;
  }
  if (watched == txtEdit) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EditItemInPlace(true);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      CancelEdit();
      return true;
    }
    return false;
  }
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
  const QString text = key->text();
  if (text.isEmpty()) return true;
  const char16_t c = text.at(0).unicode();
  txtFocus->clear();
  emit KeyPress(static_cast<short>(c <= 0xff ? c : u'?'));
  return true;
}

bool List::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kRows; ++i) {
    if (watched == rows_[static_cast<size_t>(i)]) return RowFilter(i, event);
  }
  // The focus box claims only the keys the list uses: the arrows, the page keys and typed
  // characters. Every other key (Delete, F2, Ctrl with a letter) is left to the window's
  // shortcuts, which a text box would otherwise keep from them.
  if (watched == txtFocus && event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain =
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
        Qt::NoModifier;
    const bool listKey = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                         key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
                         key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
    key->setAccepted(plain && (listKey || typed));
    return true;
  }
  if ((watched == txtFocus || watched == txtEdit) && event->type() == QEvent::KeyPress)
    return KeyFilter(watched, event);
  // Leaving the name being typed (Tab, a click elsewhere) confirms it, as Enter does. A box
  // hidden by the program, or a window taking the focus (the empty-name message), confirms
  // nothing.
  if (watched == txtEdit && event->type() == QEvent::FocusOut && !txtEdit->isHidden()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::MouseFocusReason) {
      EditItemInPlace(true);
    }
    return false;
  }
  if ((watched == btnUpArrow || watched == btnDownArrow) &&
      event->type() == QEvent::MouseButtonRelease && !inArrowRelease_) {
    // Let the button finish its own release first (refreshing the arrows before would leave a
    // disabled button waiting for its release), then stop the repeat.
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    inArrowRelease_ = true;
    QCoreApplication::sendEvent(watched, event);
    inArrowRelease_ = false;
    if (left && blnArrowPressed) ArrowReleased();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool List::RefuseDrag(QDropEvent* event) const {
  if (dropMode_ == 1 && (!dropCheck_ || dropCheck_(event->mimeData()))) return false;
  event->ignore();
  return true;
}

void List::dragEnterEvent(QDragEnterEvent* event) {
  if (RefuseDrag(event) || !AcceptAsCopy(event)) return;
  const QPointF p = event->position();
  emit OLEDragOver(event->mimeData(), static_cast<int>(event->dropAction()),
                   MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()), 0);
}

void List::dragMoveEvent(QDragMoveEvent* event) {
  if (RefuseDrag(event) || !AcceptAsCopy(event)) return;
  const QPointF p = event->position();
  emit OLEDragOver(event->mimeData(), static_cast<int>(event->dropAction()),
                   MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()), 2);
}

void List::dragLeaveEvent(QDragLeaveEvent*) {
  // The drag has left: there is no data any more, so the host gets an empty data object.
  emit OLEDragOver(noData_, 0, 0, 0, 0, 0, 1);
}

void List::dropEvent(QDropEvent* event) {
  if (RefuseDrag(event) || !AcceptAsCopy(event)) return;
  const QPointF p = event->position();
  emit OLEDragDrop(event->mimeData(), static_cast<int>(event->dropAction()),
                   MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

// The wheel scrolls the view as the arrows do (the selection stays on its item), by the desktop's
// lines per wheel step; a touchpad's small steps add up to whole items. Nothing moves while a
// name is being typed, as the arrows are disabled then.
void List::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!txtEdit->isHidden()) return;
  constexpr int kStep = 120;  // one notch of an ordinary wheel
  wheelDelta_ += event->angleDelta().y() * QApplication::wheelScrollLines();
  const int items = wheelDelta_ / kStep;
  if (items == 0) return;
  wheelDelta_ -= items * kStep;
  for (int i = 0; i < std::abs(items); ++i) ScrollItems(items > 0 ? 0 : 1);
  UpdateArrows();
}

void List::PositionToListTop() {
  intTopItem = 0;
  intSelectedRow = -1;
  btnUpArrow->SetEnabled(false);
  btnDownArrow->SetEnabled(ListCount() > kRows);
  ShowItems();
}
