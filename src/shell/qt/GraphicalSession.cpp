#include "shell/qt/GraphicalSession.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "controls/qt/UiTranslations.h"
#include "shared/UiLanguage.h"
#include "shell/ProgramOptions.h"

namespace {

struct HeldMessage {
  QtMsgType type;
  const char* category;  // a category's name, which lives as long as the program
  QString text;
};

std::vector<HeldMessage>& HeldMessages() {
  static std::vector<HeldMessage> messages;
  return messages;
}

// The one line in the user's language. No application stands to install a catalogue, so the one
// beside the program is read here, only when the line is needed.
std::string NeedsGraphicalSessionLine() {
  const QString strLanguage = QString::fromStdString(UiLanguageFromEnvironment());
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  QTranslator catalogue;
  if (!strLanguage.isEmpty() && !error &&
      catalogue.load(
          UiCatalogueFile(strLanguage, QString::fromStdString(program.parent_path().string())))) {
    const QString strLine = catalogue.translate("ProgramOptions", kNeedsGraphicalSession);
    if (!strLine.isEmpty()) return strLine.toStdString();
  }
  return kNeedsGraphicalSession;
}

// The handler in place while the application starts. A fatal message there can only mean that
// no platform could be opened: it ends the program with the one line instead of an abort.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", NeedsGraphicalSessionLine().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  HeldMessages().push_back({type, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> StartGraphicalApplication(int& argc, char** argv) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : std::exchange(HeldMessages(), {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category);
    qt_message_output(message.type, context, message.text);
  }
  return application;
}
