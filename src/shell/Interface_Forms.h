// The one road between the program's units and player windows on one side and the main window
// and the two player windows on the other. Keeps no state of its own.
#pragma once

#include <cstdint>
#include <string>

// The main window as units and player windows see it: the operations they may call.
class IMainWindow {
 public:
  virtual ~IMainWindow() = default;
  virtual void IntrfcMelodyPreviewFinished() = 0;
  virtual void IntrfcPreviewOpeningComplete() = 0;
  virtual void IntrfcMelodyGenerationError() = 0;
  virtual void IntrfcShowMelodyError() = 0;
  virtual void IntrfcHideMelodyError() = 0;
  virtual void IntrfcPronounceKeysSeqFinished() = 0;
  virtual void IntrfcNewKeyPronounced(bool& blnInitialize) = 0;
  // Sets the Caption of the main window's lblMelodyErrors (used by ShowMelodyError only).
  virtual void SetMelodyErrorsCaption(const std::string& strCaption) = 0;
};

// The preview player window (frmPreviewMelodyAMovie) as the preview dispatcher drives it.
class IPreviewPlayer {
 public:
  virtual ~IPreviewPlayer() = default;
  virtual void LoadMelody() = 0;
  virtual void UnloadMelody() = 0;
  virtual void PlayMelody() = 0;
  virtual void StopMelody() = 0;
};

// The key-stroke reader window (frmPronounceKeyStrokesAMovie) as its dispatcher drives it.
class IKeyStrokeReader {
 public:
  virtual ~IKeyStrokeReader() = default;
  virtual void PlayPronouncing(int16_t KeyStrokeBegin) = 0;
  virtual void ResumePronouncing() = 0;
  virtual void PasuePronouncing() = 0;
  virtual void StopPronouncing() = 0;
  virtual void PronouncingSpeed(int16_t Speed) = 0;
};

// Bound at start-up. While one is not bound, what would reach it does nothing.
extern IMainWindow* gfrmMain;
extern IPreviewPlayer* gfrmPreviewMelodyAMovie;
extern IKeyStrokeReader* gfrmPronounceKeyStrokesAMovie;

void NotifyMelodyPreviewFinished();
void NotifyPreviewOpeningComplete();
void NotifyMelodyGenerationError();
void NotifyShowMelodyError();
void NotifyHideMelodyError();
void NotifyPronounceKeysSeqFinished();
void NotifyNewKeyPronounced(bool& blnInitialize);

// 0 LoadMelody, 1 UnloadMelody, 2 PlayMelody, 3 StopMelody; any other number does nothing.
void PreviewMelodyCommand(int32_t lngCommand);
// 0 PlayPronouncing(number of strArgument), 1 ResumePronouncing, 2 PasuePronouncing,
// 3 StopPronouncing, 5 PronouncingSpeed(number of strArgument); any other number does nothing.
void PronounceKeyStrokesCommand(int32_t lngCommand, const std::string& strArgument);

// The number of an argument text: leading blanks skipped, the longest leading decimal number
// read (sign, digits, fraction, exponent), rounded half to even and narrowed to 16 bits; a text
// without a number gives 0.
int16_t ArgumentNumber(const std::string& strArgument);
