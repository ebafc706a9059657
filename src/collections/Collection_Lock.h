// The lock that keeps readers of a collection from seeing an edit half done. An edit holds it
// exclusively while it changes the file; a reader holds it shared while it reads. It is an
// open-file-description lock on the whole file, independent of the flock with which the
// program that has a collection open for editing keeps other editors out, so a collection held
// open for editing for hours can still be read between its edits.
#pragma once

#include <chrono>

enum class LockKind { Read, Write };

// How long a reader or an edit waits for the other side before it gives up.
inline constexpr std::chrono::milliseconds kLockPatience{2000};

// Waits up to kLockPatience for the lock; false when it is still taken. A file system without
// such locks counts as locked by nobody.
bool WaitForLock(int fd, LockKind kind);
void ReleaseLock(int fd);
