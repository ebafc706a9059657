/*
 * Adapts Qt's QSessionManager to ISessionEndRequest by forwarding each call, and turns SIGTERM,
 * SIGHUP and SIGINT into an exit of the event loop. The signal handler only writes a byte to one
 * end of a socket pair; a notifier on the other end drains the pair and quits from ordinary code.
 */
#include "shell/qt/SessionEnd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

namespace {

// The signal handler writes one byte here; the event loop reads it and quits.
int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[0], &byte, 1);
}

}  // namespace

bool QtSessionEndRequest::AllowsInteraction() {
  return manager_.allowsInteraction();
}

void QtSessionEndRequest::Release() {
  manager_.release();
}

void QtSessionEndRequest::Cancel() {
  manager_.cancel();
}

void QuitOnTerminationSignals() {
  // Later calls return here once the pair exists.
  if (gSignalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0)
    return;
  auto* notifier =
      new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte = 0;
    // The socket is non-blocking, so draining stops when every queued byte has been read, however
    // many signals arrived.
    while (::read(gSignalPipe[1], &byte, 1) > 0) {
    }
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = &OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}
