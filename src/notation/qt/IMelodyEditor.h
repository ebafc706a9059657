// The melody editor as the other panels use it: its text as the core units see it, the program's
// own rewrites of it, and how it shows (colour, read-only, a highlighted stretch).
#pragma once

#include <string>

class QColor;
class ITextBox;

// While a guard lives, changes of the editor's text are the program's own rewrites, not the
// user's edits (blnLoadingMelody). Guards may nest; each puts back what it found.
class LoadingMelodyGuard {
 public:
  explicit LoadingMelodyGuard(bool& blnLoadingMelody)
      : flag_(blnLoadingMelody), previous_(blnLoadingMelody) {
    flag_ = true;
  }
  ~LoadingMelodyGuard() { flag_ = previous_; }
  LoadingMelodyGuard(const LoadingMelodyGuard&) = delete;
  LoadingMelodyGuard& operator=(const LoadingMelodyGuard&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

class IMelodyEditor {
 public:
  virtual ~IMelodyEditor() = default;

  // txtMelody as the core units see a text box (CheckMelody and friends).
  virtual ITextBox& MelodyBox() = 0;
  // The editor's text as the core units see it (Latin-1).
  virtual std::string MelodyText() const = 0;
  virtual bool MelodyTextEmpty() const = 0;
  // Marks the program's own rewrites of the text for as long as the guard lives.
  [[nodiscard]] virtual LoadingMelodyGuard LoadingMelody() = 0;
  // Runs the melody check on the editor as the program's own rewrite, not the user's edit.
  virtual bool CheckEditorMelody() = 0;

  // Replaces the text (Latin-1) in the given colour; the caller marks it as its own rewrite.
  virtual void ShowText(const std::string& strText, const QColor& color) = 0;
  virtual void SetReadOnly(bool blnReadOnly) = 0;
  virtual bool ReadOnly() const = 0;
  // Highlights length characters from start (0-based) without scrolling them away.
  virtual void SelectText(int start, int length) = 0;
  virtual void SetFocus() = 0;
  // Repaints the text (a changed highlight shows at once).
  virtual void Refresh() = 0;
};
