// The melody editor panel: txtMelody, its two scroll buttons with their auto-repeat, and the
// error overlay that covers the editor for two seconds. It owns the editor's change handling;
// what a change means for the other panels it tells its host.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

#include "notation/qt/IMelodyEditor.h"

class Button;
class IMelodyEditorHost;
class PlainTextBox;
class QColor;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTimer;
class QWidget;

class MelodyEditorPanel : public QObject, public IMelodyEditor {
  Q_OBJECT

 public:
  // Builds the editor's controls on the window.
  MelodyEditorPanel(QWidget* window, IMelodyEditorHost& host);
  ~MelodyEditorPanel() override;

  // IMelodyEditor
  ITextBox& MelodyBox() override;
  std::string MelodyText() const override;
  bool MelodyTextEmpty() const override;
  LoadingMelodyGuard LoadingMelody() override { return LoadingMelodyGuard(blnLoadingMelody); }
  bool CheckEditorMelody() override;
  void ShowText(const std::string& strText, const QColor& color) override;
  void SetReadOnly(bool blnReadOnly) override;
  bool ReadOnly() const override;
  void SelectText(int start, int length) override;
  void SetFocus() override;
  void Refresh() override;

  // The editor's own text box (the pad types into it, the editor's menu hangs on it).
  QPlainTextEdit& TextBox() { return *txtMelody; }

  // The window's colour for the editor and its error overlay.
  void SetBackColor(const QColor& color);

  // The editor's scroll state, and the scroll buttons following it.
  void IntrfcScrollingMelody();
  void IntrfcScrollingButtonsStatus();
  // Lays the error overlay over the editor (at load).
  void IntrfcAdjustMelodyErrors();
  void IntrfcShowMelodyError();
  void IntrfcHideMelodyError();
  void SetMelodyErrorsCaption(const std::string& strCaption);

 private:
  void txtMelody_Change();
  void btnMelodyScrollUp_MouseDown();
  void btnMelodyScrollDown_MouseDown();
  void btnMelodyScroll_MouseUp();
  void tmrMelodyScroll_Timer();
  void tmrMelodyErrors_Timer();
  void StartScrolling(int32_t direction);
  void ViewScrolled();
  void ViewMoved(int value);

  IMelodyEditorHost& host_;
  QPlainTextEdit* txtMelody = nullptr;
  Button* btnMelodyScrollUp = nullptr;
  Button* btnMelodyScrollDown = nullptr;
  QTimer* tmrMelodyScroll = nullptr;
  QFrame* fraMelodyErrors = nullptr;
  QLabel* lblMelodyErrors = nullptr;
  QTimer* tmrMelodyErrors = nullptr;
  std::unique_ptr<PlainTextBox> melodyBox_;

  bool blnLoadingMelody = false;
  int32_t lngScrollDirection = 0;
  bool blnMelodyAtTop = false;
  bool blnMelodyAtBottom = false;
  bool blnNoActiveMelody = false;  // remembered emptiness of the editor's text
};
