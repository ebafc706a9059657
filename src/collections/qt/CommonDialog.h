// dlgCommonDialog: the collection open and save dialog. Qt's own file dialog (not the desktop's),
// so that the open form can carry a read-only check box.
//
// Properties and flags follow the common dialog the program was designed around:
//   Filter      "Description|pattern|Description|pattern..."
//   InitDir     folder the dialog starts in
//   FileName    the chosen path after a successful ShowOpen/ShowSave
//   DefaultExt  extension the save form adds to a name typed without one (empty: none)
//   Flags       kReadOnly (result of the open form's check box), kOverwritePrompt,
//               kHideReadOnly, kFileMustExist
//
// Tests preload the next answers (a path, or a cancel) so that no dialog ever waits.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

class QWidget;

class CommonDialog : public QObject {
  Q_OBJECT

 public:
  static constexpr int32_t kReadOnly = 1;
  static constexpr int32_t kOverwritePrompt = 2;
  static constexpr int32_t kHideReadOnly = 4;
  static constexpr int32_t kFileMustExist = 4096;

  explicit CommonDialog(QWidget* owner);

  QString Filter;
  QString InitDir;
  QString FileName;
  QString DefaultExt;
  QString DialogTitle;
  int32_t Flags = 0;

  // Each returns false when the user cancels; FileName and Flags then keep their values.
  bool ShowOpen();
  bool ShowSave();

  // Preloaded answers, used in order by the next ShowOpen/ShowSave calls.
  static void SetNextFileName(const QString& path, bool blnReadOnly = false);
  static void SetNextCancel();
  static void ResetAnswers();
  // How many preloaded answers are left.
  static int PendingAnswers();

  // The Qt name filters for a Filter text ("Tonvale Collection (*.mcf)|*.mcf").
  static QStringList NameFilters(const QString& strFilter);

 private:
  bool Show(bool blnSave);
  QWidget* owner_;
};
