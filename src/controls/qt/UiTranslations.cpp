/*
 * Owns the translators installed in the application and binds the core units' Translate to the
 * program's catalogue. Each catalogue lives in a function-local static so that it outlives its
 * installation, because QCoreApplication keeps only a pointer to it. Installing always removes
 * first, so switching languages never stacks catalogues. Translate is bound only once the
 * program's catalogue is in place.
 */
#include "controls/qt/UiTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "controls/qt/SkinFile.h"
#include "shared/Translation.h"

namespace {

std::unique_ptr<QTranslator>& ProgramCatalogue() {
  static std::unique_ptr<QTranslator> catalogue;
  return catalogue;
}

std::unique_ptr<QTranslator>& QtCatalogue() {
  static std::unique_ptr<QTranslator> catalogue;
  return catalogue;
}

std::optional<std::string> TranslateWithQt(const char* strContext, const char* strSource,
                                           const char* strComment, int n) {
  // This looks only in the program's catalogue, not in Qt's. An empty result means there is no
  // entry and is answered with nullopt. It is bound only while ProgramCatalogue() holds a
  // translator.
  const QString translated = ProgramCatalogue()->translate(strContext, strSource, strComment, n);
  if (translated.isEmpty()) return std::nullopt;
  return translated.toStdString();
}

}  // namespace

bool InstallUiTranslations(const QString& strLanguage, const QString& strProgramFolder) {
  RemoveUiTranslations();
  if (strLanguage.isEmpty()) return true;
  auto program = std::make_unique<QTranslator>();
  // On failure, Translate is still unbound from the removal above and the unloaded translator is
  // destroyed here, so the program stays English.
  if (!program->load(UiCatalogueFile(strLanguage, strProgramFolder))) return false;
  QCoreApplication::installTranslator(program.get());
  ProgramCatalogue() = std::move(program);
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + strLanguage,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    QtCatalogue() = std::move(qt);
  }
  // Binding comes last, after ProgramCatalogue() has been set, which TranslateWithQt depends on.
  BindTranslation(TranslateWithQt);
  return true;
}

void RemoveUiTranslations() {
  // Translate is unbound before the translators are deleted, so it never reaches a destroyed
  // catalogue.
  BindTranslation(nullptr);
  for (auto* catalogue : {&ProgramCatalogue(), &QtCatalogue()}) {
    if (*catalogue) QCoreApplication::removeTranslator(catalogue->get());
    catalogue->reset();
  }
}

QString UiCatalogueFile(const QString& strLanguage, const QString& strProgramFolder) {
  return strProgramFolder + QStringLiteral("/translations/tonvale_") + strLanguage +
         QStringLiteral(".qm");
}

QString SkinFileName(const QString& strLanguage) {
  if (strLanguage.isEmpty()) return QString::fromLatin1(SkinFile::kFileName);
  return QStringLiteral("skin-") + strLanguage + QStringLiteral(".dat");
}
