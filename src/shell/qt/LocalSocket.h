// Unix-domain stream sockets at a path, as the link between two copies of the program uses them:
// plain system calls, so that neither copy has to load a network library to find the other.
// Every descriptor is non-blocking and closed on exec.
#pragma once

#include <string>

// Connects to the socket at path. A server whose queue is full is retried until timeoutMs has
// passed. Returns the connected descriptor, or -1 when nothing answers there.
int ConnectLocalSocket(const std::string& strPath, int intTimeoutMs);

// Serves a socket at path, which only the owner may connect to: whatever is left at the path (a
// crashed copy's socket) is removed first. Returns the listening descriptor, or -1.
int ListenLocalSocket(const std::string& strPath);

// The next waiting connection of a listening descriptor, or -1 when none waits.
int AcceptLocalSocket(int intListener);

// True when the process at the other end of a connected socket runs as this user.
bool PeerIsThisUser(int intDescriptor);

// Writes one byte without waiting; false when it could not be written (the peer went away or
// reads nothing).
bool SendByte(int intDescriptor, char chrByte);
