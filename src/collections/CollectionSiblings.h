// The files the collection unit keeps beside a collection: its rollback journal and the
// temporary file a new version of it is written to before it replaces the collection. Both
// names stay within the file system's limit of 255 bytes however long the collection's name is.
#pragma once

#include <string>

// "NAME-journal" beside NAME (for example "songs.mcf-journal").
std::string JournalPathOf(const std::string& strPath);
// ".NAME.tonvale-new" beside NAME.
std::string TemporaryPathOf(const std::string& strPath);

// Makes what was just created or renamed in the folder of strPath durable. Failures are
// ignored: some file systems cannot sync a folder, and nothing depends on it but durability.
void SyncFolderOf(const std::string& strPath);
