// Limit program: a Qt Widgets program that shows one empty 500 x 400 window and runs until it
// is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(500, 400);
  window.show();
  return app.exec();
}
