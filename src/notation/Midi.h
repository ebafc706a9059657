// Conversion between Standard MIDI Files and the composer's notation, with a report of everything
// the conversion had to change. One composer beat is one quarter note; the composer's c1 is MIDI
// note 72.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/TuneConversion.h"

using MidiImport = TuneImport;

// Reads the melody of one track (1-based; 0 takes the track most like a tune): its highest
// sounding note at every moment (onsets a tick or two apart are one chord), each note's length
// rounded to the nearest composer length at the file's first tempo, and each gap written as the
// rests that add up to it from where the written tune stands, so that rounding never drifts. The
// silence before the first note is left out unless a marker at the start keeps it. When the
// notes do not keep to the file's beat, the beat their spacing shows sets the tempo; notes that
// all begin and end on whole 64ths of the file's beat (as the writer puts them) keep it. Never
// throws; bad input gives ok == false and a clear error.
MidiImport ImportMidi(std::string_view bytes, int track = 0);

// Writes checked entries as a format 0 file with one track: its name, the tempo, then each entry
// as a note (velocity 100) or a gap. Rests that follow each other are told apart by a marker,
// and a marker at the start keeps a rest the melody begins with.
// The slowest tempo a MIDI file can hold; slower ones are written as this.
inline constexpr int kSlowestMidiTempo = 4;

std::string ExportMidi(std::string_view name, int tempo, const std::vector<std::string>& entries);
