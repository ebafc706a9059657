// The melody editor's ring-tone file actions: "Import Tune…" (RTTTL, MIDI and Smart Messaging
// files, told apart by content) and "Export Tune…" (RTTTL, MIDI, Smart Messaging or the preview
// as a WAV file), and the import of such a file dropped on the editor. The editor's actions
// (MelodyEditorActions) own one, add its two actions to the editor's right-click menu and hand it
// the files dropped on the editor.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QPlainTextEdit;
class QWidget;

// What the editor's file actions need of the window around the editor: the other panels' parts
// and the window's file dialogs.
struct EditorWindowHooks {
  std::function<int()> tempo;                       // the tempo shown
  std::function<void(uint8_t)> showTempo;           // shows a tempo of the table
  std::function<std::string()> melodyName;          // of the loaded collection item, or empty
  std::function<bool(const QString&)> savePreview;  // builds the preview into a file
  // The file dialogs: (title, filter "Name (*.x)|*.x|...", suggested file name) to the chosen
  // path, or an empty text when the user cancels.
  std::function<QString(const QString&, const QString&)> askOpenPath;
  std::function<QString(const QString&, const QString&, const QString&)> askSavePath;
};

class TuneFileActions : public QObject {
  Q_OBJECT

 public:
  // What the actions need: the editor's text box, its check, and the window's hooks.
  struct Editor : EditorWindowHooks {
    QPlainTextEdit* txtMelody = nullptr;
    std::function<bool()> checkMelody;  // checks like Generate; fills the entries
  };

  TuneFileActions(QWidget* owner, Editor editor);

  // Asks for a file and imports it.
  bool ImportTune();
  // Reads a ring-tone file, puts its melody into the editor as one undoable edit of the user's
  // and shows its tempo; a message tells what had to change, or why the file is no tune.
  bool ImportTuneFile(const QString& strPath);
  // Checks the melody, asks for a file name and type, and writes the file.
  bool ExportTune();
  // Writes the checked melody into strPath in the format its extension names (.mid, .ott,
  // .wav; anything else RTTTL).
  bool ExportTuneTo(const QString& strPath);

  // Whether a dropped file is one Import Tune reads: by its extension, as a drop cannot wait.
  static bool IsTuneFile(const QString& strPath);
  // A report of changes as the message box shows it, one line each.
  static std::string ReportText(const std::vector<std::string>& lines);
  // The first line that is not blank, for an RTTTL text holding several tunes.
  static std::string FirstTune(std::string_view strText);

  QAction* actImportTune = nullptr;
  QAction* actExportTune = nullptr;

 private:
  Editor editor_;
};
