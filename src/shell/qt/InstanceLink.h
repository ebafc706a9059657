// The link between two copies of the program run by the same user: the first copy serves a
// local socket in a folder only that user can enter; a second start finds it there, asks it to
// come to the front, pokes its command-line text into the main window's item "txtOpen" of
// topic "Main", and ends. The request to come to the front carries the activation token the
// desktop gave the second start (XDG_ACTIVATION_TOKEN), which a Wayland compositor asks for
// before it lets another program's window come to the front.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
struct InstanceMessage;

class InstanceLink : public QObject {
  Q_OBJECT

 public:
  enum class Role { First, Second };

  // Serves in PrivateSocketFolder().
  explicit InstanceLink(QObject* parent = nullptr);
  // Serves in the given folder (tests).
  InstanceLink(const QString& strFolder, QObject* parent);
  // Stops serving and removes the socket.
  ~InstanceLink() override;
  InstanceLink(const InstanceLink&) = delete;
  InstanceLink& operator=(const InstanceLink&) = delete;

  // When another copy of this user's program answers, hands it an activation request and, for a
  // non-empty text, a poke of the text, then returns Second: the caller ends quietly, whatever
  // happened after the answer. Otherwise starts serving and returns First. Without a private
  // folder, or when the socket cannot be served, returns First without serving.
  Role Claim(const QString& strCommandLine);

  bool IsServing() const { return listener_ >= 0; }
  QString SocketPath() const { return socketPath_; }

  // The folder that holds the socket: $XDG_RUNTIME_DIR when it is a folder of this user's that
  // no one else may enter, otherwise <temp>/tonvale-<uid>, created so, and when someone else
  // made or opened up that one, PrivateFolder() of "instance" in the user's cache folder (made
  // when missing). Empty when not even that gives a private folder.
  static QString PrivateSocketFolder();

 signals:
  // strToken: the desktop's activation token the second start was given; empty without one.
  void ActivateRequested(const QString& strToken);
  void Poked(const QString& strTopic, const QString& strItem, const QString& strText);

 private:
  bool HandToRunningCopy(const QString& strCommandLine);
  bool Serve();
  void Accept();
  void Deliver(const InstanceMessage& message);

  QString folder_;
  QString socketPath_;
  int listener_ = -1;
  QSocketNotifier* listenerNotifier_ = nullptr;
};
