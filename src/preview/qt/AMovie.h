// AMovie: plays one wave file at a time through the media command layer and tells its host when
// the file is open (OpenComplete) and when the playing state changes (StateChange). States:
// 0 stopped, 1 playing, 2 paused. While playing it asks the device for its mode every 100 ms and
// turns the end of the file into a change to 0. Everything runs on the user-interface thread;
// the events are direct signals, so a host's handler runs inside the member that raised it.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

class AMovie : public QObject {
  Q_OBJECT

 public:
  explicit AMovie(QObject* parent = nullptr);
  // Closes this control's device: nothing is left playing without an owner.
  ~AMovie() override;

  // The file currently open; empty when none.
  const std::string& FileName() const { return strFileName; }
  // A non-empty name closes the device, opens the file and raises OpenComplete; an empty name
  // closes the device. The state and the poll timer stay as they were.
  void SetFileName(const std::string& strNewFileName);

  // Starts or continues playing: StateChange(previous recorded state, 1), poll timer on.
  void Run();
  // Stops and rewinds: StateChange(state, 0), poll timer off; nothing when already stopped.
  void StopPlayback();
  // Pauses; raises nothing. The state is paused either way; false when the device did not take
  // the pause because no file is open (its open failed).
  bool Pause();

  int32_t State() const { return lngState; }
  int32_t OldState() const { return varOldState; }
  const std::string& Alias() const { return strAlias; }

 signals:
  void OpenComplete();
  void StateChange(int32_t OldState, int32_t NewState);

 private:
  void TimerTick();

  std::string strFileName;
  int32_t varOldState = 0;
  int32_t lngState = 0;
  std::string strAlias;
  QTimer* tmrTimer;
};
