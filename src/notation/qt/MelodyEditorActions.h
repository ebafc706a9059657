// The melody editor's actions beyond plain editing: "Paste RTTTL", "Copy as RTTTL",
// "Save Preview As…", "Import Tune…" and "Export Tune…" in its right-click menu, and the drops it
// takes: a ring-tone file (RTTTL, MIDI, Smart Messaging) is imported; text drops as in any text
// box; any other address is refused while it is dragged. It needs the editor panel and, of the
// window around it, only the hooks it is given (the tempo, the melody's name, the preview
// builder, the file dialogs).
#pragma once

#include <QObject>
#include <QString>

#include "notation/qt/TuneFileActions.h"

class MelodyEditorPanel;
class QAction;
class QMenu;
class QPoint;

class MelodyEditorActions : public QObject {
  Q_OBJECT

 public:
  MelodyEditorActions(MelodyEditorPanel& editor, EditorWindowHooks hooks);

  // Puts a converted RTTTL text into the editor as the user's edit and shows the tempo it came
  // with; a message tells what had to change, or why the text is not RTTTL. False when it is not.
  bool PasteRtttl(const QString& strRtttl);
  // The clipboard's text through PasteRtttl.
  void PasteRtttlFromClipboard();
  // Checks the melody like Generate does and puts it on the clipboard as RTTTL.
  bool CopyAsRtttl();
  // Checks the melody, asks for a file name and builds the preview into that file.
  bool SavePreviewAs();

  // The editor's menu with the actions added (shown by a right click).
  QMenu* CreateMenu(const QPoint& pos);

  QAction* actPasteRtttl = nullptr;
  QAction* actCopyAsRtttl = nullptr;
  QAction* actSavePreviewAs = nullptr;
  TuneFileActions* tuneFiles = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString DroppedTuneFile(const QEvent* event) const;
  bool Editable() const;

  MelodyEditorPanel& editor_;
  EditorWindowHooks hooks_;
};
