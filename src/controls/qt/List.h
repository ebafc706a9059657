// The picture list: six rows of text over a background picture, the selected row highlighted in
// a colour of its own, two picture arrows that scroll faster and faster while held, the Up and
// Down keys moving the selection (PageUp and PageDown by a page of rows, Home and End to the
// first and last item), the mouse wheel scrolling the view as the arrows do, in-place editing
// of the selected item's text, and dropped data handed to the host.
//
// ItemsLeft, ItemsTop and ItemsWidth are in twips (15 twips to the pixel), like the rest of the
// window layouts; event coordinates are pixels within the element under the pointer. Button and
// Shift codes are those of Button (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class Button;
class QLabel;
class QLineEdit;
class QMimeData;
class QTimer;

class List : public QWidget {
  Q_OBJECT

 public:
  explicit List(QWidget* parent = nullptr);

  // Stored for the host; the control does not act on it.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool blnEnabled) { enabled_ = blnEnabled; }

  // Setting the font (also with QWidget::setFont) lays the rows out again and empties them.
  QFont Font() const { return font(); }
  void SetFont(const QFont& font);

  int ListCount() const { return static_cast<int>(ItemsList.size()); }
  // The item text at Index; an index outside the store gives an empty text (and SetList does
  // nothing).
  QString GetList(int Index) const;
  void SetList(int Index, const QString& strItem);
  // Index -1 appends.
  void AddItem(const QString& Item, int Index = -1);
  // Appends the items in one block: the rows, the selection and the arrows end as after AddItem
  // of each in turn, but the rows are shown once, so that a large collection fills at once.
  void AddItems(const QStringList& Items);
  void RemoveItem(int Index);
  void Clear();

  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);
  // The arrows' mask colour. The background colour and picture also show see-through where they
  // have this colour.
  QColor MaskColor() const;
  void SetMaskColor(const QColor& color);
  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  QColor ForeColor() const { return foreColor_; }
  void SetForeColor(const QColor& color);
  QColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(const QColor& color) { highlightColor_ = color; }
  QColor HighlightTextColor() const { return highlightTextColor_; }
  void SetHighlightTextColor(const QColor& color) { highlightTextColor_ = color; }

  QPixmap PictureUpArrowUp() const;
  void SetPictureUpArrowUp(const QPixmap& picture);
  QPixmap PictureUpArrowDown() const;
  void SetPictureUpArrowDown(const QPixmap& picture);
  QPixmap PictureUpArrowDisabled() const;
  void SetPictureUpArrowDisabled(const QPixmap& picture);
  QPixmap PictureDownArrowUp() const;
  void SetPictureDownArrowUp(const QPixmap& picture);
  QPixmap PictureDownArrowDown() const;
  void SetPictureDownArrowDown(const QPixmap& picture);
  QPixmap PictureDownArrowDisabled() const;
  void SetPictureDownArrowDisabled(const QPixmap& picture);

  long ItemsLeft() const { return itemsLeft_; }
  void SetItemsLeft(long lngTwips);
  long ItemsTop() const { return itemsTop_; }
  void SetItemsTop(long lngTwips);
  long ItemsWidth() const { return itemsWidth_; }
  void SetItemsWidth(long lngTwips);

  void PositionToListTop();
  // Opens the selected item's text for editing in place; does nothing when nothing is selected.
  void EditItem();

  int ListIndex() const { return listIndex_; }
  // Selects item v (showing it and raising Click); -1 clears the selection without an event.
  void SetListIndex(int v);

  QString Text() const;
  void SetText(const QString& strText);

  // 0 none, 1 manual: with 1 the control accepts drops and raises OLEDragOver/OLEDragDrop.
  int OLEDragMode() const { return dropMode_; }
  void SetOLEDragMode(int intMode) { SetOLEDropMode(intMode); }
  int OLEDropMode() const { return dropMode_; }
  void SetOLEDropMode(int intMode);
  // What the host takes of a drag. Data it would ignore is refused while it is dragged, so that
  // the pointer shows the refusal; without a check every drag is taken.
  void SetDropCheck(std::function<bool(const QMimeData*)> check) { dropCheck_ = std::move(check); }

  // Gives the control the keyboard focus.
  void SetFocus();

  // The local files of dropped data, in order; empty when the data holds no file list.
  static QStringList DroppedFiles(const QMimeData* Data);

  // The child elements, for hosts and tests.
  QLabel* ListItem(int i) const { return rows_.at(static_cast<size_t>(i)); }
  Button* UpArrow() const { return btnUpArrow; }
  Button* DownArrow() const { return btnDownArrow; }
  QTimer* ScrollTimer() const { return tmrScroll; }
  QLineEdit* EditBox() const { return txtEdit; }
  QLineEdit* FocusBox() const { return txtFocus; }
  // The store index of the item on row 0, and the selected row relative to row 0.
  int TopItem() const { return intTopItem; }
  int SelectedRow() const { return intSelectedRow; }
  bool IsRowHighlighted(int i) const;

 signals:
  void OLEDragDrop(const QMimeData* Data, int Effect, short Button, short Shift, float X, float Y);
  void OLEDragOver(const QMimeData* Data, int Effect, short Button, short Shift, float X, float Y,
                   short State);
  void Click();
  void DblClick();
  void MouseDown(short Button, short Shift, float X, float Y);  // declared; never raised
  void MouseMove(short Button, short Shift, float X, float Y);
  void MouseUp(short Button, short Shift, float X, float Y);  // declared; never raised
  void KeyPress(short KeyAscii);
  void EditComplete();
  // Escape ended the edit in place: the row keeps its name.
  void EditCancelled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void CloseEditBox();
  void CancelEdit();
  // The focus box carries the selected item's text as its accessible name, so that a screen
  // reader says each melody the keys select; with nothing selected, the list's own name.
  void NameFocusBoxAfterSelection();
  // True when the drag is refused (its data is not what the host takes).
  bool RefuseDrag(QDropEvent* event) const;
  void ArrangeItems();
  void CenterArrows();
  void AlignArrowsRight();
  void ResetItems();
  void ShowItems();
  void ShowAddedItems();
  void ShowRowText(int i, const QString& strItem);
  void UpdateArrows();
  void RowPress(int i, short intButton);
  void RowRelease(int i, short intButton);
  void SelectItem(int v);
  void ScrollItems(int direction);
  void MoveSelection(int direction);
  // Selects the item at store index v (kept within the store), bringing it into view; PageUp,
  // PageDown, Home and End.
  void JumpSelection(int v);
  void EditItemInPlace(bool finish);
  void ArrowPressed(int direction);
  void ArrowReleased();
  void ScrollTick();
  void SetRowLook(int i, bool blnHighlighted);
  bool RowEmpty(int i) const;
  bool RowFilter(int i, QEvent* event);
  bool KeyFilter(QObject* watched, QEvent* event);

  std::array<QLabel*, 6> rows_{};
  std::array<bool, 6> highlighted_{};
  QStringList ItemsList;  // the item store
  int storeIndex_ = -1;   // the store's selected index
  Button* btnUpArrow;
  Button* btnDownArrow;
  QTimer* tmrScroll;
  QLineEdit* txtEdit;
  QLineEdit* txtFocus;
  QMimeData* noData_;  // what a drag that has left carries

  bool enabled_ = false;
  QColor backColor_;
  QPixmap picture_;
  QPixmap pictureShown_;  // picture_ with the mask colour see-through
  QColor foreColor_{0, 0, 0};
  QColor highlightColor_{0, 0, 0};
  QColor highlightTextColor_{0, 0, 0};
  long itemsLeft_ = 0;
  long itemsTop_ = 0;
  long itemsWidth_ = 1500;
  int listIndex_ = -1;
  int dropMode_ = 0;
  std::function<bool(const QMimeData*)> dropCheck_;

  int intTopItem = 0;
  int intSelectedRow = -1;
  bool blnAtTop = true;
  bool blnAtBottom = true;
  bool blnRowPressed = false;
  bool blnEditJustEnded = false;
  bool blnArrowPressed = false;
  long lngArrowDirection = 0;
  bool inArrowRelease_ = false;
  int wheelDelta_ = 0;  // wheel turn not yet worth a whole item
};
