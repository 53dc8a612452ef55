/*
 * Turns the program's arguments into a CommandLine and answers those that end the program. The
 * arguments are read twice by the same rules: AnswerBeforeStart sees them raw and acts on help and
 * version alone, while AnswerAfterStart sees what the application object left and prints refusals
 * too. ReadCommandLine itself prints nothing: it returns a refusal as text, which
 * AnswerCommandLine turns into output and an exit status.
 */
#include "ui/windows/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "frontend/CodeRefusals.h"
#include "frontend/ReplayCode.h"

namespace vald {
namespace {

// The options are built before main runs and hold just strings, so they can be used before the
// application object exists.
const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and exit."));
const QCommandLineOption kReplay(QStringLiteral("replay"),
                                 QStringLiteral("Play the battle a replay code holds again, exactly as it was played."),
                                 QStringLiteral("CODE"));
const QCommandLineOption kChallenge(QStringLiteral("challenge"),
                                    QStringLiteral("Fight a friend's champion: it stands for side One in the first "
                                                   "digit dialog. CODE is its champion code, or a challenge's link or "
                                                   "text holding challenge=CODE."),
                                    QStringLiteral("CODE"));
const QCommandLineOption kNoKeep(QStringLiteral("no-keep"),
                                 QStringLiteral("Keep no champions: the winners are neither written to nor read from "
                                                "the kept file in the XDG state folder."));

// Used both for reading and for the help text, so that --help lists what the parser accepts.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Two computer-controlled fighters, born from the digits you type, duel while you watch.\n"
                     "The game takes no arguments of its own besides these (and Qt's, such as -platform)."));
  parser.addOption(kHelp);
  parser.addOption(kVersion);
  parser.addOption(kReplay);
  parser.addOption(kChallenge);
  parser.addOption(kNoKeep);
}

// The answer at the shell: on the program's standard output and error.
std::optional<int> Answer(const CommandLine& line) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  return AnswerCommandLine(line, QStringLiteral("valdrim"), out, err);
}

// For results that end the program: replay, challenge and keep stay at their defaults.
CommandLine Asked(CommandLineAsk ask, QString refusal = {}) {
  CommandLine line;
  line.ask = ask;
  line.refusal = std::move(refusal);
  return line;
}

// Qt's own error texts end with a full stop; the refusal continues after them.
QString WithoutFullStop(QString text) {
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

}  // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  // parse neither prints nor exits by itself, and it skips the first entry as the program's name.
  // An unknown option fails here, before help is looked at, so "--help --foo" is refused.
  if (!parser.parse(arguments)) return Asked(CommandLineAsk::Refused, WithoutFullStop(parser.errorText()));
  if (parser.isSet(kHelp)) return Asked(CommandLineAsk::Help);
  if (parser.isSet(kVersion)) return Asked(CommandLineAsk::Version);
  // To the parser, words without a dash are no error; it just collects them, so they have to be
  // refused here.
  if (!parser.positionalArguments().isEmpty()) {
    return Asked(CommandLineAsk::Refused, QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }
  // A replay plays someone's run as it was: no one of the player's own fights in it.
  if (parser.isSet(kReplay) && parser.isSet(kChallenge)) {
    return Asked(CommandLineAsk::Refused, QStringLiteral("--challenge and --replay do not go together"));
  }
  CommandLine line;
  line.keep = !parser.isSet(kNoKeep);
  // Passed on as typed, without a check. If the option is given twice, value returns the last one.
  if (parser.isSet(kChallenge)) line.challenge = parser.value(kChallenge);
  if (parser.isSet(kReplay)) {
    // The replay code is decoded at once, so a bad one ends in a refusal at the shell instead of
    // starting the game.
    ReadReplay read = ReadReplayCode(parser.value(kReplay).toStdString());
    if (read.problem != CodeProblem::None) {
      return Asked(CommandLineAsk::Refused, QStringLiteral("--replay: the code ") +
                                                QLatin1String(CodeRefusalPhrase(CodeKind::Replay, read.problem)));
    }
    line.replay = std::move(read.record);
  }
  return line;
}

QString ChallengeCommand(const std::string& championCode) {
  return QStringLiteral("valdrim --challenge=") + QString::fromStdString(championCode);
}

int AnswerCommandLine(const CommandLine& line, const QString& programName, QTextStream& out, QTextStream& err) {
  switch (line.ask) {
    case CommandLineAsk::Help: {
      QCommandLineParser parser;
      DescribeOptions(parser);
      QString help = parser.helpText();
      // Without an application object Qt cannot know the program's name.
      help.replace(QStringLiteral("<executable_name>"), programName);
      out << help;
      return 0;
    }
    case CommandLineAsk::Version:
      out << programName << ' ' << VALDRIM_VERSION << '\n';
      return 0;
    case CommandLineAsk::Refused:
      // In English, an unknown option gives: valdrim: Unknown option 'foo' (see valdrim --help).
      err << programName << ": " << line.refusal << " (see " << programName << " --help)\n";
      return 2;
    case CommandLineAsk::Play:
      break;
  }
  return 0;
}

std::optional<int> AnswerBeforeStart(int argc, char* argv[]) {
  const CommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
  // A refusal is dropped here, not printed, because Qt's own options still look unknown. With
  // "-platform offscreen --help" the parser fails on the first option, and the help is printed by
  // AnswerAfterStart instead.
  if (line.ask == CommandLineAsk::Help || line.ask == CommandLineAsk::Version) return Answer(line);
  return std::nullopt;
}

std::optional<int> AnswerAfterStart() {
  const CommandLine line = ReadCommandLine(QCoreApplication::arguments());
  if (line.ask == CommandLineAsk::Play) return std::nullopt;
  return Answer(line);
}

}  // namespace vald
