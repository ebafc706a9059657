// The causes for which a tonvale-cli command stops, or leaves a file or a melody out: the
// message it shows and the exit code it ends with, in one table for every command. The manual
// page's EXIT STATUS section is tested against the table, and the texts are kept in one place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "cli/CliCommand.h"
#include "shared/Translation.h"

namespace cli {

enum class Cause {
  EmptyMelody,
  NoTune,
  NoRtttlTune,
  TunesNotAdded,
  LinesNotAdded,
  DamagedMelodyNotWritten,
  DamagedMelodyLeftOut,
  DamagedMelodyName,
  DamagedMelodies,
  NothingAdded,
  TooManyMelodyArguments,
  OutputIsLink,
  OutputIsFolder,
  OutputNotRegular,
  OutputIsRead,
  FolderLinkOfAnotherUser,
  InputIsFolder,
  InputNotRegular,
  CollectionNotRegular,
  CannotWrite,
  CannotWriteIn,
  CannotReplace,
  CannotMakeFolder,
  MelodiesNotWritten,
};

struct CauseText {
  Cause cause;
  int exitCode;
  // "{}" stands for each value given, in order; marked for the translations, which keep the
  // values in that order. The messages that carry an English count stay English.
  const char* strMessage;
  const char* strManual;  // how the manual page's EXIT STATUS section names it
};

inline constexpr CauseText kCauses[] = {
    {Cause::EmptyMelody, kExitInvalid, TR_NOOP("CliMessages", "the melody is empty"),
     "an empty melody"},
    {Cause::NoTune, kExitInvalid, TR_NOOP("CliMessages", "{}: holds no tune"),
     "a file that holds no tune"},
    {Cause::NoRtttlTune, kExitInvalid,
     TR_NOOP("CliMessages", "{} holds no RTTTL tune; nothing was added"),
     "a file that holds no tune"},
    {Cause::TunesNotAdded, kExitInvalid, "{} not added", "tunes that were not imported"},
    {Cause::LinesNotAdded, kExitInvalid, "{} not added", "RTTTL lines that were not imported"},
    {Cause::DamagedMelodyNotWritten, kExitInvalid,
     TR_NOOP("CliMessages", "{}: not written, the melody \"{}\" is not valid"),
     "a damaged melody record that could not be exported"},
    {Cause::DamagedMelodyLeftOut, kExitInvalid,
     TR_NOOP("CliMessages", "melody {} of {} is damaged and was left out: {}"),
     "a damaged melody record"},
    {Cause::DamagedMelodyName, kExitInvalid,
     TR_NOOP("CliMessages",
             "the name of melody {} of {} is damaged: its control characters are shown as \"?\""),
     "a damaged melody record"},
    {Cause::DamagedMelodies, kExitInvalid, "{} damaged in {}", "a damaged melody record"},
    {Cause::NothingAdded, kExitFileSystem,
     TR_NOOP("CliMessages", "nothing was added; the collection is as it was"),
     "a file could not be read or written"},
    {Cause::TooManyMelodyArguments, kExitUsage,
     TR_NOOP("CliMessages", "too many arguments; quote the melody to pass it as one TEXT"),
     "an extra argument"},
    {Cause::OutputIsLink, kExitUsage,
     TR_NOOP("CliMessages", "{} is a symbolic link; give the path of the file itself"),
     "an output file that is a symbolic link"},
    {Cause::OutputIsFolder, kExitUsage, TR_NOOP("CliMessages", "{} is a folder"),
     "a folder where a file is expected"},
    {Cause::OutputNotRegular, kExitUsage,
     TR_NOOP(
         "CliMessages",
         "{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard "
         "output"),
     "an output or input that is a FIFO, a device or a socket"},
    {Cause::OutputIsRead, kExitUsage,
     TR_NOOP("CliMessages", "{} is {}, which this command reads; it may not replace it"),
     "an output that is a file the command reads"},
    {Cause::FolderLinkOfAnotherUser, kExitFileSystem,
     TR_NOOP("CliMessages",
             "{} is a symbolic link that another user made; give the path of the folder itself"),
     "an export folder that is another user's symbolic link"},
    {Cause::InputIsFolder, kExitUsage, TR_NOOP("CliMessages", "Cannot read {}: it is a folder."),
     "a folder where a file is expected"},
    {Cause::InputNotRegular, kExitUsage,
     TR_NOOP("CliMessages",
             "Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on "
             "standard input with -."),
     "an output or input that is a FIFO, a device or a socket"},
    {Cause::CollectionNotRegular, kExitUsage,
     TR_NOOP("CliMessages",
             "{} is not a regular file (a FIFO, a device or a socket), so not a collection"),
     "an output or input that is a FIFO, a device or a socket"},
    {Cause::CannotWrite, kExitFileSystem, TR_NOOP("CliMessages", "could not write {}: {}"),
     "a file could not be read or written"},
    {Cause::CannotWriteIn, kExitFileSystem, TR_NOOP("CliMessages", "could not write in {}: {}"),
     "a file could not be read or written"},
    {Cause::CannotReplace, kExitFileSystem, TR_NOOP("CliMessages", "could not replace {}: {}"),
     "a file could not be read or written"},
    {Cause::CannotMakeFolder, kExitFileSystem,
     TR_NOOP("CliMessages", "cannot make the folder {}: {}"),
     "a file could not be read or written"},
    {Cause::MelodiesNotWritten, kExitFileSystem, "{} not written",
     "a file could not be read or written"},
};
inline constexpr std::size_t kCauseCount = std::size(kCauses);

// The message of cause with its values put in.
std::string Message(Cause cause, std::initializer_list<std::string> values = {});
// The exit code a command ends with for cause.
int ExitCodeOf(Cause cause);

}  // namespace cli
