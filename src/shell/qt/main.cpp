// The tonvale program. A second start hands its command line to the running copy and ends
// without showing anything; a first start shows the splash, builds the data paths, loads the
// main window and the hidden windows, shows the main window and runs until it ends the program.
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "controls/qt/Accessibility.h"
#include "controls/qt/SkinFile.h"
#include "controls/qt/UiTranslations.h"
#include "shared/CommandLine.h"
#include "shared/UiLanguage.h"
#include "shell/ProgramOptions.h"
#include "shell/qt/GraphicalSession.h"
#include "shell/qt/Initialization.h"
#include "shell/qt/InstanceLink.h"
#include "shell/qt/ProgramBindings.h"
#include "shell/qt/ProgramLink.h"
#include "shell/qt/SessionEnd.h"
#include "shell/qt/frmMainGraphics.h"
#include "shell/qt/frmSplashScreenGraphics.h"

namespace {
// Should the main window never be activated (a display without a window manager may not do
// it), the splash still leaves.
constexpr int kSplashLongestMs = 5000;
}  // namespace

int main(int argc, char** argv) {
  // Answered before any display is looked for, so that they work without one. A core
  // application needs no display, and finds the user's catalogue beside the program for the help.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (InformationOptionText(arguments)) {
    const QCoreApplication core(argc, argv);
    InstallUiTranslations(QString::fromStdString(UiLanguageFromEnvironment()),
                          QCoreApplication::applicationDirPath());
    std::fputs(InformationOptionText(arguments)->c_str(), stdout);
    RemoveUiTranslations();
    return 0;
  }
  const std::unique_ptr<QApplication> app = StartGraphicalApplication(argc, argv);
  QApplication::setApplicationName("Tonvale");
  QApplication::setDesktopFileName("tonvale");
  InstallControlAccessibility();
  // QApplication has taken its own options out of argv: the rest is the program's.
  const std::string strCommandLine =
      CommandLineText(std::vector<std::string>(argv + 1, argv + argc));
  SetProgramCommandLine(strCommandLine);

  InstanceLink link;
  if (frmSplashScreenGraphics::ProcessPrevInstance(link, QString::fromStdString(strCommandLine)))
    return 0;

  // The user's language, before any window or picture: without its catalogue the program stays
  // English.
  const QString strProgramFolder = QApplication::applicationDirPath();
  QString strLanguage = QString::fromStdString(UiLanguageFromEnvironment());
  if (!InstallUiTranslations(strLanguage, strProgramFolder)) {
    qWarning("The translation %s cannot be read; the program speaks English.",
             qPrintable(UiCatalogueFile(strLanguage, strProgramFolder)));
    strLanguage.clear();
  }

  // The skin's pictures, painted in the user's language when the program was built, lie ready
  // beside the program; without them each picture is painted when it is first shown.
  QString strSkinError;
  if (!SkinFile::Use(strProgramFolder + QLatin1Char('/') + SkinFileName(strLanguage), strSkinError))
    qWarning("%s The skin is painted instead.", qPrintable(strSkinError));

  // The main window unloads the splash (deletes it) one second after its first activation.
  auto* splash = new frmSplashScreenGraphics;
  splash->txtOpen->setText(QString::fromStdString(strCommandLine));
  splash->SetWindowRegion();
  splash->ShowNow();

  ProgramBindings bindings;

  frmMainGraphics main;
  main.strCommandLine = strCommandLine;
  main.SetSplashWindow(splash);
  const PlayerWindows players = InitializeProgram(main, bindings);
  main.show();
  main.activateWindow();
  splash->raise();
  QTimer::singleShot(kSplashLongestMs, &main, [&main] { main.tmrHideSplash_Timer(); });
  ConnectInstanceLink(link, main);
  QObject::connect(app.get(), &QGuiApplication::commitDataRequest, &main,
                   [&main](QSessionManager& manager) {
                     QtSessionEndRequest request(manager);
                     main.CommitData(request);
                   });
  QuitOnTerminationSignals();

  const int result = QApplication::exec();

  bindings.UnbindWindows();
  return result;
}
