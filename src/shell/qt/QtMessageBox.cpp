#include "shell/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace {

int gintPreloadedAnswers = 0;
std::vector<bool> gOfferAnswers;
std::vector<QtMessageBox::Shown> gAnswered;

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      break;
  }
  return QMessageBox::Information;
}

// The window a box belongs to: the active one, else the main window when it is on screen. A box
// with an owner is tied to it for the window manager (on Wayland the only way for a compositor to
// know which window the box is about), so a message that comes while another program has the
// focus still opens over the program's window and stays with it.
QWidget* MessageOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == QLatin1String("frmMainGraphics"))
      return window;
  }
  return nullptr;
}

}  // namespace

void QtMessageBox::Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) {
  if (gintPreloadedAnswers > 0) {
    --gintPreloadedAnswers;
    gAnswered.push_back({icon, strTitle, strText});
    return;
  }
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(strTitle),
                  QString::fromStdString(DisplayText(strText)), QMessageBox::Ok, MessageOwner());
  // Paths may hold characters that rich text would swallow ("<", "&").
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtMessageBox::Offer(MessageIcon icon, const std::string& strTitle, const std::string& strText,
                         const std::string& strAction) {
  if (!gOfferAnswers.empty()) {
    const bool blnTake = gOfferAnswers.front();
    gOfferAnswers.erase(gOfferAnswers.begin());
    gAnswered.push_back({icon, strTitle, strText});
    return blnTake;
  }
  if (gintPreloadedAnswers > 0) {
    Show(icon, strTitle, strText);
    return false;
  }
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(strTitle),
                  QString::fromStdString(DisplayText(strText)), QMessageBox::NoButton,
                  MessageOwner());
  box.setTextFormat(Qt::PlainText);
  QPushButton* action = box.addButton(QString::fromStdString(strAction), QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  box.exec();
  return box.clickedButton() == action;
}

void QtMessageBox::PreloadOfferAnswers(const std::vector<bool>& answers) {
  gOfferAnswers = answers;
}

void QtMessageBox::PreloadAnswers(int count) {
  gintPreloadedAnswers = count;
}

const std::vector<QtMessageBox::Shown>& QtMessageBox::Answered() {
  return gAnswered;
}

void QtMessageBox::Reset() {
  gintPreloadedAnswers = 0;
  gOfferAnswers.clear();
  gAnswered.clear();
}

std::string QtMessageBox::DisplayText(const std::string& strText) {
  std::string result;
  result.reserve(strText.size());
  for (size_t i = 0; i < strText.size(); ++i) {
    if (strText[i] == '\r') {
      result += '\n';
      if (i + 1 < strText.size() && strText[i + 1] == '\n') ++i;
    } else {
      result += strText[i];
    }
  }
  return result;
}
