// Keeps the sound server's sink at the latency the program's streams ask for, from the first
// sound until a while after the last one. A sink with no stream on it idles up to its longest
// latency (seconds, on a PulseAudio sink that renders ahead) and renders that far ahead; a stream
// that connects then may take back only as much as it asks for, so its sound waits behind the
// rest, and each clip of a reading would end about a second late. While sounds play, and for a
// few seconds after each, a stream of silence that asks for the same latency stays connected to
// the output, so the sink never idles up between one clip and the next. When the keeper first
// connects to a sink that has idled, the sink is low only once it has played out what it
// rendered while idle: the keeper's silence starts to flow then, and a sound waits for that
// before its own stream connects.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>

class SinkKeeper {
 public:
  // Connects the keeper to the output (if it is not there yet), asking for the latency of a
  // stream with the given buffer; true once the sink is low, so that a stream started now plays
  // at once.
  static bool Ready(const QAudioDevice& output, qint64 bufferUs);
  // A stream has started on the output / has ended; the keeper lets go a while after the last.
  static void StreamStarted();
  static void StreamEnded();
  // Lets go at once (at shutdown).
  static void Release();
};
