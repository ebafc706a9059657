// Limit program: a Qt Widgets program that constructs its application object and exits.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
