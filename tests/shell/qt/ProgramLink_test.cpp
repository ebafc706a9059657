// What the running copy does when a second start asks it to come to the front.
#include "shell/qt/ProgramLink.h"

#include <QTimer>

#include "shell/ConfirmationAnswers.h"
#include "shell/qt/ConfirmationWindows.h"
#include "support/MainWindowFixture.h"

namespace {

// On the loaded main window (support/MainWindowFixture.h).
class ProgramLinkTest : public MainWindowTest {};

}  // namespace

TEST_F(ProgramLinkTest, ASecondStartBringsAnOpenQuestionToTheFrontNotTheMainWindow) {
  ActivateMainWindow(*window);
  QTRY_COMPARE(QApplication::activeWindow(), window.get());

  QWidget* front = nullptr;
  QWidget* asked = nullptr;
  QTimer::singleShot(50, [this, &front, &asked] {
    asked = QApplication::activeModalWidget();
    ASSERT_NE(asked, nullptr);
    window->activateWindow();  // the user clicked the main window behind the question
    QTest::qWait(50);
    window->showMinimized();
    QTest::qWait(50);
    ActivateMainWindow(*window);
    QTest::qWait(100);
    front = QApplication::activeWindow();
    EXPECT_FALSE(window->isMinimized());
    MainWindowTest::Click(qobject_cast<ConfirmationWindow*>(asked)->btnNo);
  });
  AskConfirmDiscard(window.get());
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(front, asked);
}
