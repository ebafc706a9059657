// The window around the panels, reduced to the panels' host interfaces: it records every call as
// a line of text and answers the questions with preset answers. A panel built on it, on a bare
// widget, shows that the interface is all the panel needs of the main window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "collections/qt/ICollectionPanelHost.h"
#include "keypresses/qt/IKeyPressesPanelHost.h"
#include "notation/qt/IMelodyEditorHost.h"
#include "preview/qt/IPreviewPanelHost.h"

class RecordingPanelHost : public IMelodyEditorHost,
                           public IPreviewPanelHost,
                           public IKeyPressesPanelHost,
                           public ICollectionPanelHost {
 public:
  // IMelodyEditorHost
  void IntrfcMelodyChanged() override { Record("melody changed"); }
  void MelodyEditedByUser() override { Record("edited by user"); }
  void IntrfcDummyMelody(const std::string& strMelody) override {
    Record("dummy melody " + strMelody);
  }
  void IntrfcNoActiveMelody(bool blnNoActive) override {
    Record(std::string("no active melody ") + (blnNoActive ? "true" : "false"));
  }
  // IPreviewPanelHost
  void ShowSavedMelody() override { Record("show saved melody"); }
  void ReleaseKeyPressesMode() override { Record("release key presses mode"); }
  void PreviewBuilding(bool blnBuilding) override {
    Record(std::string("preview building ") + (blnBuilding ? "true" : "false"));
  }
  void PreviewOpened() override { Record("preview opened"); }
  void LockForPlaying(bool blnPlaying) override {
    Record(std::string("lock for playing ") + (blnPlaying ? "true" : "false"));
  }
  // IKeyPressesPanelHost
  void LeavePreviewMode() override { Record("leave preview mode"); }
  void LockForReading(bool blnReading) override {
    Record(std::string("lock for reading ") + (blnReading ? "true" : "false"));
  }
  // ICollectionPanelHost
  void IntrfcPreviewMode() override { Record("preview mode"); }
  void IntrfcCollectionMode() override { Record("collection mode"); }
  bool ConfirmDiscard() override {
    Record("confirm discard");
    return blnDiscardAnswer;
  }
  bool ConfirmRemove() override {
    Record("confirm remove");
    return blnRemoveAnswer;
  }
  void StopDragging() override { Record("stop dragging"); }
  uint8_t ShownTempo() const override { return bytTempo; }
  void ShowTempo(uint8_t bytNewTempo) override {
    bytTempo = bytNewTempo;
    Record("show tempo " + std::to_string(bytNewTempo));
  }
  void StopPlaying() override { Record("stop playing"); }
  void PreviewAndPlay() override { Record("preview and play"); }

  bool Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  std::vector<std::string> calls;
  bool blnDiscardAnswer = true;
  bool blnRemoveAnswer = true;
  uint8_t bytTempo = 100;

 private:
  void Record(const std::string& call) { calls.push_back(call); }
};
