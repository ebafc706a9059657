// Reads a Standard MIDI File (formats 0 and 1) into what a melody is made of: per track its notes
// with start and end ticks, its markers and its name, and the tempo events of the whole file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MidiNote {
  uint64_t start = 0;  // ticks from the start of the track
  uint64_t end = 0;
  int key = 60;  // MIDI note number; 72 is the composer's c1
};

struct MidiTrack {
  std::vector<MidiNote> notes;    // in the order they began; channel 10 (drums) left out
  std::vector<uint64_t> markers;  // ticks of marker events
  std::string name;               // the first track name event's text
  uint64_t end = 0;               // tick of the end-of-track event, or of the last event
  bool endMissing = false;        // the chunk ended without an end-of-track event
  long drumNotes = 0;             // notes on channel 10, which carry no pitch
};

struct MidiTempo {
  uint64_t tick = 0;
  size_t track = 0;  // 0-based
  uint32_t microsecondsPerQuarter = 500000;
};

struct MidiFile {
  int format = 0;
  // Either ticks per quarter note, or (SMPTE timing) frames per second times ticks per frame.
  int ticksPerQuarter = 0;
  int ticksPerSecond = 0;
  std::vector<MidiTrack> tracks;
  std::vector<MidiTempo> tempos;  // in file order
};

struct MidiRead {
  bool ok = false;
  std::string error;  // names the byte offset and the reason
  MidiFile file;
};

// Reads the bytes of a file. Never throws; bad input gives ok == false and a clear error.
MidiRead ReadMidiFile(std::string_view bytes);
