#include "ui/app/application.h"

#include <QApplication>
#include <QMainWindow>

namespace kv {

int runKorvanel(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(" Korvanel");
  w.show();
  return app.exec();
}

}  // namespace kv
