// How the end of the desktop session and the system's termination requests reach the program.
//
// Before a logout, the session manager asks every program to commit its data
// (QGuiApplication::commitDataRequest). With a melody not stored, the main window asks the same
// discard question as its close button, and the session waits for the answer; when the user
// keeps the melody, the logout is cancelled.
//
// SIGTERM, SIGHUP and SIGINT end the program through its event loop instead of at once, without
// a question (the system, not the user, asks for the end), so that the steps of its ending (the
// removal of the preview file) still run.
#pragma once

class QSessionManager;

// The part of a session manager's request the main window uses; the program passes Qt's
// QSessionManager through SessionRequestOf, tests a recording stand-in.
class ISessionEndRequest {
 public:
  virtual ~ISessionEndRequest() = default;
  // True when the session waits while the program asks the user.
  virtual bool AllowsInteraction() = 0;
  // The question has been answered; the session may go on.
  virtual void Release() = 0;
  // The user keeps the melody: the logout stops.
  virtual void Cancel() = 0;
};

class QtSessionEndRequest : public ISessionEndRequest {
 public:
  explicit QtSessionEndRequest(QSessionManager& manager) : manager_(manager) {}
  bool AllowsInteraction() override;
  void Release() override;
  void Cancel() override;

 private:
  QSessionManager& manager_;
};

// From now on SIGTERM, SIGHUP and SIGINT quit the application's event loop.
void QuitOnTerminationSignals();
