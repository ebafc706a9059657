// The two yes/no questions: answers, the question sound, the tab shape and dragging by the tab.
#include "shell/qt/ConfirmationWindows.h"

#include <QTimer>

#include "shell/ConfirmationAnswers.h"
#include "support/MainWindowFixture.h"

namespace {

// Answers the question that is open at the next turn of the event loop with Yes or No.
void AnswerNextQuestion(bool blnYes, QPoint* seenCentre = nullptr) {
  QTimer::singleShot(50, [blnYes, seenCentre] {
    auto* question = qobject_cast<ConfirmationWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr);
    if (seenCentre) *seenCentre = question->frameGeometry().center();
    MainWindowTest::Click(blnYes ? question->btnYes : question->btnNo);
  });
}

// On the loaded main window (support/MainWindowFixture.h).
class ConfirmationWindowsTest : public MainWindowTest {};

}  // namespace

TEST_F(ConfirmationWindowsTest, TheQuestionsLeaveTheirAnswersAndPlayTheQuestionSound) {
  window->move(150, 120);
  QPoint centre;
  gblnDiscardAnswer = true;
  AnswerNextQuestion(false, &centre);
  EXPECT_FALSE(AskConfirmDiscard(window.get()));
  EXPECT_FALSE(gblnDiscardAnswer);
  EXPECT_LE((centre - window->frameGeometry().center()).manhattanLength(), 2);
  EXPECT_FALSE(frmConfirmDiscard::Instance().isVisible());

  AnswerNextQuestion(true);
  EXPECT_TRUE(AskConfirmDiscard(window.get()));

  gblnRemoveAnswer = false;
  AnswerNextQuestion(true);
  EXPECT_TRUE(AskConfirmRemove(window.get()));
  AnswerNextQuestion(false);
  EXPECT_FALSE(AskConfirmRemove(window.get()));
  EXPECT_EQ(sounds.codes, (std::vector<int32_t>{4, 4, 4, 4}));
}

TEST_F(ConfirmationWindowsTest, APreloadedAnswerIsLeftWithoutShowingTheQuestion) {
  frmConfirmRemove& question = frmConfirmRemove::Instance();
  const int asked = question.TimesAsked();
  question.SetNextAnswer(true);
  EXPECT_TRUE(AskConfirmRemove(window.get()));
  EXPECT_EQ(question.TimesAsked(), asked + 1);
  EXPECT_TRUE(sounds.codes.empty());
}

TEST_F(ConfirmationWindowsTest, TheQuestionsAreTabShaped) {
  frmConfirmDiscard& discard = frmConfirmDiscard::Instance();
  EXPECT_EQ(discard.size(), QSize(353, 154));
  EXPECT_EQ(frmConfirmRemove::Instance().size(), QSize(354, 154));
  const QRegion shape = discard.mask();
  EXPECT_TRUE(shape.contains(QPoint(175, 5)));    // on the tab
  EXPECT_FALSE(shape.contains(QPoint(10, 5)));    // beside the tab
  EXPECT_TRUE(shape.contains(QPoint(175, 140)));  // the body
  EXPECT_FALSE(shape.contains(QPoint(175, 151)));
}

TEST_F(ConfirmationWindowsTest, EscapeAnswersNoAndEnterAnswersYesWhileClosingDoesNotAnswer) {
  // Each key is pressed on an open question after a closing attempt and a key that is no answer,
  // which leave it open.
  const struct {
    Qt::Key key;
    bool blnAnswer;
  } cases[] = {{Qt::Key_Escape, false}, {Qt::Key_Return, true}, {Qt::Key_Enter, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    bool blnStillOpen = false;
    QTimer::singleShot(50, [&c, &blnStillOpen] {
      auto* question = qobject_cast<ConfirmationWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      question->close();
      QTest::keyClick(question, Qt::Key_Y);
      QTest::keyClick(question, Qt::Key_Space);
      blnStillOpen = question->isVisible();
      QTest::keyClick(question, c.key);
      // A key that did not answer: the other answer ends the question, failing the case.
      if (question->isVisible())
        MainWindowTest::Click(c.blnAnswer ? question->btnNo : question->btnYes);
    });
    gblnDiscardAnswer = !c.blnAnswer;
    EXPECT_EQ(AskConfirmDiscard(window.get()), c.blnAnswer);
    EXPECT_TRUE(blnStillOpen);
    gblnRemoveAnswer = !c.blnAnswer;
    QTimer::singleShot(50, [&c] {
      auto* question = qobject_cast<ConfirmationWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      QTest::keyClick(question, c.key);
      if (question->isVisible())
        MainWindowTest::Click(c.blnAnswer ? question->btnNo : question->btnYes);
    });
    EXPECT_EQ(AskConfirmRemove(window.get()), c.blnAnswer);
  }
}

TEST_F(ConfirmationWindowsTest, AQuestionIsDraggedByItsTabOnly) {
  ConfirmationWindow& question = frmConfirmDiscard::Instance();
  question.show();
  question.move(300, 300);
  const QPoint start = question.pos();
  QTest::mousePress(&question, Qt::LeftButton, {}, QPoint(175, 60));  // below 600 twips
  MoveOver(&question, QPoint(195, 80), Qt::LeftButton);
  EXPECT_EQ(question.pos(), start);
  QTest::mouseRelease(&question, Qt::LeftButton, {}, QPoint(195, 80));

  MoveOver(Find<Button>("btnNew"));
  QTest::mousePress(&question, Qt::LeftButton, {}, QPoint(175, 20));
  MoveOver(&question, QPoint(155, 50), Qt::LeftButton);
  EXPECT_EQ(question.pos(), start + QPoint(-20, 30));
  EXPECT_EQ(HelpLine(), "");  // a move over a question's background empties the help line
  QTest::mouseRelease(&question, Qt::LeftButton, {}, QPoint(155, 50));
  question.hide();
}
