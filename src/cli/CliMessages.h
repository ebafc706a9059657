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
  const char* strManual;  // how the manual page's EXIT STATUS section names it
  // "{}" stands for each value given, in order; marked for the translations, which keep the
  // values in that order. A message with a count gives "%n" for it: strMessage is its English
  // plural and strOne its English singular (MessageWithCount).
  const char* strMessage;
  const char* strOne = nullptr;
};

inline constexpr CauseText kCauses[] = {
    {Cause::EmptyMelody, kExitInvalid, "an empty melody",
     TR_NOOP("CliMessages", "the melody is empty")},
    {Cause::NoTune, kExitInvalid, "a file that holds no tune",
     TR_NOOP("CliMessages", "{}: holds no tune")},
    {Cause::NoRtttlTune, kExitInvalid, "a file that holds no tune",
     TR_NOOP("CliMessages", "{} holds no RTTTL tune; nothing was added")},
    {Cause::TunesNotAdded, kExitInvalid, "tunes that were not imported",
     TR_N_NOOP("CliMessages", "%n tunes were not added", "%n tune was not added")},
    {Cause::LinesNotAdded, kExitInvalid, "RTTTL lines that were not imported",
     TR_N_NOOP("CliMessages", "%n lines were not added", "%n line was not added")},
    {Cause::DamagedMelodyNotWritten, kExitInvalid,
     "a damaged melody record that could not be exported",
     TR_NOOP("CliMessages", "{}: not written, the melody \"{}\" is not valid")},
    {Cause::DamagedMelodyLeftOut, kExitInvalid, "a damaged melody record",
     TR_NOOP("CliMessages", "melody {} of {} is damaged and was left out: {}")},
    {Cause::DamagedMelodyName, kExitInvalid, "a damaged melody record",
     TR_NOOP("CliMessages",
             "the name of melody {} of {} is damaged: its control characters are shown as \"?\"")},
    {Cause::DamagedMelodies, kExitInvalid, "a damaged melody record",
     TR_N_NOOP("CliMessages", "%n melodies are damaged in {}", "%n melody is damaged in {}")},
    {Cause::NothingAdded, kExitFileSystem, "a file could not be read or written",
     TR_NOOP("CliMessages", "nothing was added; the collection is as it was")},
    {Cause::TooManyMelodyArguments, kExitUsage, "an extra argument",
     TR_NOOP("CliMessages", "too many arguments; quote the melody to pass it as one TEXT")},
    {Cause::OutputIsLink, kExitUsage, "an output file that is a symbolic link",
     TR_NOOP("CliMessages", "{} is a symbolic link; give the path of the file itself")},
    {Cause::OutputIsFolder, kExitUsage, "a folder where a file is expected",
     TR_NOOP("CliMessages", "{} is a folder")},
    {Cause::OutputNotRegular, kExitUsage, "an output or input that is a FIFO, a device or a socket",
     TR_NOOP(
         "CliMessages",
         "{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard "
         "output")},
    {Cause::OutputIsRead, kExitUsage, "an output that is a file the command reads",
     TR_NOOP("CliMessages", "{} is {}, which this command reads; it may not replace it")},
    {Cause::FolderLinkOfAnotherUser, kExitFileSystem,
     "an export folder that is another user's symbolic link",
     TR_NOOP("CliMessages",
             "{} is a symbolic link that another user made; give the path of the folder itself")},
    {Cause::InputIsFolder, kExitUsage, "a folder where a file is expected",
     TR_NOOP("CliMessages", "Cannot read {}: it is a folder.")},
    {Cause::InputNotRegular, kExitUsage, "an output or input that is a FIFO, a device or a socket",
     TR_NOOP("CliMessages",
             "Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on "
             "standard input with -.")},
    {Cause::CollectionNotRegular, kExitUsage,
     "an output or input that is a FIFO, a device or a socket",
     TR_NOOP("CliMessages",
             "{} is not a regular file (a FIFO, a device or a socket), so not a collection")},
    {Cause::CannotWrite, kExitFileSystem, "a file could not be read or written",
     TR_NOOP("CliMessages", "could not write {}: {}")},
    {Cause::CannotWriteIn, kExitFileSystem, "a file could not be read or written",
     TR_NOOP("CliMessages", "could not write in {}: {}")},
    {Cause::CannotReplace, kExitFileSystem, "a file could not be read or written",
     TR_NOOP("CliMessages", "could not replace {}: {}")},
    {Cause::CannotMakeFolder, kExitFileSystem, "a file could not be read or written",
     TR_NOOP("CliMessages", "cannot make the folder {}: {}")},
    {Cause::MelodiesNotWritten, kExitFileSystem, "a file could not be read or written",
     TR_N_NOOP("CliMessages", "%n melodies were not written", "%n melody was not written")},
};
inline constexpr std::size_t kCauseCount = std::size(kCauses);

// The message of cause with its values put in.
std::string Message(Cause cause, std::initializer_list<std::string> values = {});
// The message of a cause with a count (a row with strOne), in the form the user's language
// takes for count, with its values put in.
std::string MessageWithCount(Cause cause, int count,
                             std::initializer_list<std::string> values = {});
// "Usage: tonvale-cli " and the command line of a command (the same in every language), in the
// user's language.
std::string UsageLine(const char* usage);
// The exit code a command ends with for cause.
int ExitCodeOf(Cause cause);

}  // namespace cli
