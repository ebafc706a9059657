// The lock that keeps readers of a collection from seeing an edit half done. An edit holds it
// exclusively while it changes the file; a reader holds it shared while it reads. It is an
// open-file-description lock on the whole file, independent of the flock with which the
// program that has a collection open for editing keeps other editors out, so a collection held
// open for editing for hours can still be read between its edits.
#pragma once

#include <chrono>
#include <string>

enum class LockKind { Read, Write };

// How long a reader or an edit waits for the other side before it gives up.
inline constexpr std::chrono::milliseconds kLockPatience{2000};

// Waits up to kLockPatience for the lock; false when it is still taken. A file system without
// such locks counts as locked by nobody.
bool WaitForLock(int fd, LockKind kind);
void ReleaseLock(int fd);

// Waits up to kLockPatience for the exclusive flock that keeps other editors out, as a busy
// database waits for its writer; false when another program still holds it.
bool WaitForEditorLock(int fd);

// Who holds the editor lock of the open file fd, as "tonvale-cli (process 1234 of user ann)";
// empty when that cannot be seen (another process namespace, no /proc).
std::string EditorLockHolder(int fd);
