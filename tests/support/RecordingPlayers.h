// Test doubles for the preview player and the key reader: each records the calls it gets, in
// order, as short words ("load", "play 3", "speed 2", ...).
#pragma once

#include <string>
#include <vector>

#include "keypresses/IKeyStrokeReader.h"
#include "preview/IPreviewPlayer.h"

struct RecordingPreviewPlayer : IPreviewPlayer {
  std::vector<std::string> calls;
  void LoadMelody() override { calls.push_back("load"); }
  void UnloadMelody() override { calls.push_back("unload"); }
  void PlayMelody() override { calls.push_back("play"); }
  void StopMelody() override { calls.push_back("stop"); }
};

struct RecordingReader : IKeyStrokeReader {
  std::vector<std::string> calls;
  void PlayPronouncing(int16_t begin) override { calls.push_back("play " + std::to_string(begin)); }
  void ResumePronouncing() override { calls.push_back("resume"); }
  void PasuePronouncing() override { calls.push_back("pause"); }
  void StopPronouncing() override { calls.push_back("stop"); }
  void PronouncingSpeed(int16_t speed) override {
    calls.push_back("speed " + std::to_string(speed));
  }
};
