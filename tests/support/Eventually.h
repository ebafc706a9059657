// Polls a condition for up to ten seconds, turning the event loop meanwhile: for tests that wait
// on another program (which runs beside a busy test run) to do something it cannot report.
#pragma once

#include <QElapsedTimer>
#include <QTest>

template <typename Condition>
bool Eventually(Condition condition) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    if (condition()) return true;
    QTest::qWait(100);
  }
  return condition();
}
