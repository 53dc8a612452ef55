// The command line of valdrim: --help and --version answer and end the program, --replay and
// --challenge say what the game begins with, --no-keep keeps nothing, any other argument is
// refused. Qt's own options (-platform, -style, ...) are taken out of the arguments
// by the application object, so the game judges what is left once that object exists.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

#include "core/RunRecord.h"

namespace vald {

enum class CommandLineAsk { Play, Help, Version, Refused };

struct CommandLine {
  CommandLineAsk ask = CommandLineAsk::Play;
  QString refusal;  // why the arguments were refused, when they were
  // --replay CODE: the record to play instead of a game.
  std::optional<RunRecord> replay;
  // --no-keep: no champion is kept on disk, none read from it.
  bool keep = true;
  // --challenge CODE-or-LINK: the friend's champion for side One of the first digit dialog,
  // read once the window shows, where a code that does not read is said in a box.
  std::optional<QString> challenge;
};

// What a player copies for a friend on the desktop: the command that takes the challenge up.
// It carries "challenge=CODE", which a challenge's link carries too, so that the text reads as
// a challenge wherever a code or a link is taken.
QString ChallengeCommand(const std::string& championCode);

// The arguments as the program received them, its own name first.
QStringList ArgumentsOf(int argc, char* argv[]);

CommandLine ReadCommandLine(const QStringList& arguments);

// Prints the help or the version on out, or the refusal on err, as one who asked at a shell
// expects them. Returns the exit status: 0, or 2 for a refusal. Not for CommandLineAsk::Play.
int AnswerCommandLine(const CommandLine& line, const QString& programName, QTextStream& out, QTextStream& err);

// Before the application object: answers --help and --version, which need no display.
// Returns the exit status when the program ends there.
std::optional<int> AnswerBeforeStart(int argc, char* argv[]);

// Needs the application object: answers or refuses what Qt left of the arguments.
// Returns the exit status when the program ends there.
std::optional<int> AnswerAfterStart();

}  // namespace vald
