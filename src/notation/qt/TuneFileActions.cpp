/*
 * Builds the editor's two menu actions and carries out the import and export behind them. Each
 * action's trigger runs ImportTune or ExportTune, which ask the window's hooks for a path and pass
 * it to ImportTuneFile or ExportTuneTo. Those two can also be called directly, for example for a
 * dropped file, so they repeat the checks. Every entry point returns false at once, without a
 * message, when the melody box is read-only. Other failures are shown in a message box and
 * returned as false.
 */
#include "notation/qt/TuneFileActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextCursor>

#include "notation/MelodyEntries.h"
#include "notation/TuneFormats.h"
#include "shared/MessageBox.h"

namespace {

// The texts of the import and export in the user's language.
QString Tr(const char* strText) {
  // The context "TuneFileActions" matches the one in each QT_TRANSLATE_NOOP marker, so the marked
  // strings are found under it at run time.
  return QCoreApplication::translate("TuneFileActions", strText);
}

std::string ImportTitle() {
  return Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Import Tune")).toStdString();
}

std::string ExportTitle() {
  return Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Export Tune")).toStdString();
}

QString ImportFilter() {
  // The filter alternates a translated label with an untranslated pattern list, separated by '|',
  // as the file-dialog hooks expect; the patterns name the same extensions IsTuneFile accepts.
  return Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)")) +
         QStringLiteral("|*.rtttl;*.txt;*.mid;*.midi;*.ott|") +
         Tr(QT_TRANSLATE_NOOP("TuneFileActions", "All Files (*)")) + QStringLiteral("|*");
}

QString ExportFilter() {
  return QStringLiteral("RTTTL (*.rtttl)|*.rtttl|MIDI (*.mid)|*.mid|") +
         Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Smart Messaging Ringing Tone (*.ott)")) +
         QStringLiteral("|*.ott|") +
         Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Wave Sound (*.wav)")) + QStringLiteral("|*.wav");
}

// Only the part after the last dot counts, lower-cased: "Song.MID" gives "mid". A name without a
// dot gives an empty suffix, which export treats as RTTTL and IsTuneFile rejects.
QString Suffix(const QString& strPath) {
  return QFileInfo(strPath).suffix().toLower();
}

}  // namespace

TuneFileActions::TuneFileActions(QWidget* owner, Editor editor)
    : QObject(owner), editor_(std::move(editor)) {
  setObjectName("TuneFileActions");
  actImportTune = new QAction(Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Import Tune\u2026")), this);
  actImportTune->setObjectName("actImportTune");
  actExportTune = new QAction(Tr(QT_TRANSLATE_NOOP("TuneFileActions", "Export Tune\u2026")), this);
  actExportTune->setObjectName("actExportTune");
  connect(actImportTune, &QAction::triggered, this, [this] { ImportTune(); });
  connect(actExportTune, &QAction::triggered, this, [this] { ExportTune(); });
}

bool TuneFileActions::ImportTune() {
  if (editor_.txtMelody->isReadOnly()) return false;
  const QString path = editor_.askOpenPath(QString::fromStdString(ImportTitle()), ImportFilter());
  // An empty path means the user cancelled; the short-circuit then skips the import.
  return !path.isEmpty() && ImportTuneFile(path);
}

bool TuneFileActions::ImportTuneFile(const QString& strPath) {
  if (editor_.txtMelody->isReadOnly()) return false;
  // encodeName gives the path in the file system's 8-bit encoding, so the std::string names the
  // same file as the QString.
  const TuneFileRead file = ReadTuneFile(QFile::encodeName(strPath).toStdString());
  if (!file.ok) {
    ShowMessage(MessageIcon::Error, ImportTitle(), file.error);
    return false;
  }
  TuneImport tune = ::ImportTune(file.bytes);
  // An RTTTL file may hold several tunes, one a line: the first one is taken.
  if (!tune.ok && DetectTuneFormat(file.bytes) == TuneFormat::Rtttl) {
    const TuneImport first = ::ImportTune(FirstTune(file.bytes));
    if (first.ok) tune = first;
  }
  if (!tune.ok) {
    ShowMessage(MessageIcon::Error, ImportTitle(), tune.error);
    return false;
  }
  // One undoable edit, which the editor's change handling counts as the user's.
  QTextCursor cursor(editor_.txtMelody->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(QString::fromStdString(tune.melody));
  // The tempo is shown only after the text has been replaced, so a failed import changes neither.
  editor_.showTempo(tune.tempo);
  // A report is shown only after a successful import, with its lines joined by ReportText.
  if (!tune.report.empty()) {
    ShowMessage(MessageIcon::Information, ImportTitle(), ReportText(tune.report));
  }
  return true;
}

bool TuneFileActions::ExportTune() {
  // The melody is checked before the dialog opens, so an invalid melody never asks for a file
  // name.
  if (editor_.txtMelody->isReadOnly() || !editor_.checkMelody()) return false;
  const std::string name = editor_.melodyName();
  const QString path =
      editor_.askSavePath(QString::fromStdString(ExportTitle()), ExportFilter(),
                          QString::fromStdString(name.empty() ? "melody" : name) + ".rtttl");
  return !path.isEmpty() && ExportTuneTo(path);
}

bool TuneFileActions::ExportTuneTo(const QString& strPath) {
  if (editor_.txtMelody->isReadOnly() || !editor_.checkMelody()) return false;
  const QString suffix = Suffix(strPath);
  // A WAV file is built by the preview hook, so no TuneExport runs and no report is shown.
  if (suffix == "wav") return editor_.savePreview(strPath);
  // For example, "a.MIDI" gives Midi and "a.ott" gives Ott, while "a.txt" or "a" gives Rtttl.
  const TuneFormat format = suffix == "mid" || suffix == "midi" ? TuneFormat::Midi
                            : suffix == "ott"                   ? TuneFormat::Ott
                                                                : TuneFormat::Rtttl;
  // The entries are read only after checkMelody has succeeded.
  const std::vector<std::string> entries = CheckedEntries();
  const TuneExport tune = ::ExportTune(format, editor_.melodyName(), editor_.tempo(), entries);
  // Written beside the chosen file and renamed over it: a failure leaves no half-written file.
  QSaveFile file(strPath);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(tune.bytes.data(), static_cast<qint64>(tune.bytes.size())) !=
          static_cast<qint64>(tune.bytes.size()) ||
      !file.commit()) {
    // errorString comes from whichever step failed: the open, a short write, or the commit.
    ShowMessage(MessageIcon::Error, ExportTitle(),
                Tr(QT_TRANSLATE_NOOP("TuneFileActions", "The tune could not be saved as %1: %2."))
                    .arg(strPath, file.errorString())
                    .toStdString());
    return false;
  }
  if (!tune.report.empty()) {
    ShowMessage(MessageIcon::Information, ExportTitle(), ReportText(tune.report));
  }
  return true;
}

bool TuneFileActions::IsTuneFile(const QString& strPath) {
  const QString suffix = Suffix(strPath);
  // ".wav" is not listed: export can write one, but import cannot read it.
  return suffix == "rtttl" || suffix == "txt" || suffix == "mid" || suffix == "midi" ||
         suffix == "ott";
}

// The lines are walked in order, and the first one holding a character other than space, tab or CR
// is returned without its '\n' but with any trailing '\r'. For example, "\n  \r\nabc\r\nx" gives
// "abc\r". An all-blank text gives "".
std::string TuneFileActions::FirstTune(std::string_view strText) {
  while (!strText.empty()) {
    const size_t end = strText.find('\n');
    const std::string_view line = strText.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) return std::string(line);
    // A last line with no '\n' ends the walk.
    if (end == std::string_view::npos) break;
    strText.remove_prefix(end + 1);
  }
  return {};
}

std::string TuneFileActions::ReportText(const std::vector<std::string>& lines) {
  std::string text;
  // The lines are joined with CRLF and no trailing separator: {"a","b"} gives "a\r\nb", and no
  // lines gives "".
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}
