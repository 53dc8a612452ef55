// valdrim's command line: what it asks for, what the program answers, and the program itself
// answering at a shell.
#include <gtest/gtest.h>

#include <string>

#include "../RunProgram.h"
#include "ui/windows/CommandLine.h"

namespace vald::test {
namespace {

struct Case {
  const char* name;
  QStringList arguments;  // after the program's own name
  CommandLineAsk ask;
  const char* refusalNames;  // what the refusal must name, for a refusal
};

const Case kCases[] = {
    {"nothing", {}, CommandLineAsk::Play, ""},
    {"long help", {"--help"}, CommandLineAsk::Help, ""},
    {"short help", {"-h"}, CommandLineAsk::Help, ""},
    {"long version", {"--version"}, CommandLineAsk::Version, ""},
    {"short version", {"-v"}, CommandLineAsk::Version, ""},
    {"help wins over version", {"--version", "--help"}, CommandLineAsk::Help, ""},
    {"unknown long option", {"--fullscreen"}, CommandLineAsk::Refused, "fullscreen"},
    {"unknown short option", {"-x"}, CommandLineAsk::Refused, "x"},
    {"value given to help", {"--help=1"}, CommandLineAsk::Refused, "help"},
    {"a code as argument", {"0123456789"}, CommandLineAsk::Refused, "'0123456789'"},
    {"unknown option before help", {"--bogus", "--help"}, CommandLineAsk::Refused, "bogus"},
};

TEST(CommandLine, WhatTheArgumentsAskFor) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("valdrim")} + c.arguments);
    EXPECT_EQ(line.ask, c.ask);
    EXPECT_TRUE(line.refusal.contains(QString::fromUtf8(c.refusalNames))) << line.refusal.toStdString();
  }
}

struct Answered {
  int status;
  QString out;
  QString err;
};

Answered Answer(const CommandLine& line) {
  Answered a{-1, {}, {}};
  QTextStream out(&a.out);
  QTextStream err(&a.err);
  a.status = AnswerCommandLine(line, QStringLiteral("valdrim"), out, err);
  return a;
}

TEST(CommandLine, Answers) {
  const Answered help = Answer({CommandLineAsk::Help, {}, {}, true, {}});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("--help"))) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
  EXPECT_TRUE(help.err.isEmpty());

  const Answered version = Answer({CommandLineAsk::Version, {}, {}, true, {}});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("valdrim " VALDRIM_VERSION "\n"));
  EXPECT_TRUE(version.err.isEmpty());

  const Answered refused = Answer(ReadCommandLine({QStringLiteral("valdrim"), QStringLiteral("--bogus")}));
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.out.isEmpty());
  EXPECT_EQ(refused.err, QStringLiteral("valdrim: Unknown option 'bogus' (see valdrim --help)\n"));
}

// The program at a shell; redirect says which of its outputs is read.
ProgramRun RunGame(const std::string& environment, const std::string& arguments, const char* redirect) {
  return RunProgram("env " + environment + " " VALDRIM_GAME " " + arguments + " " + redirect);
}

const char kOutput[] = "2>/dev/null";
const char kErrors[] = "2>&1 >/dev/null";

// --help and --version answer where no display can be reached, as over a plain terminal.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
  const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  const ProgramRun help = RunGame(noDisplay, "--help", kOutput);
  EXPECT_EQ(help.status, 0) << help.out;
  EXPECT_NE(help.out.find("Usage: valdrim"), std::string::npos) << help.out;
  const ProgramRun version = RunGame(noDisplay, "-v", kOutput);
  EXPECT_EQ(version.status, 0) << version.out;
  EXPECT_EQ(version.out, "valdrim " VALDRIM_VERSION "\n");
  EXPECT_EQ(RunGame(noDisplay, "--version", kErrors).out, "");
}

// Qt's own options are Qt's; what is left is refused before any window opens. (Qt may warn on
// standard error first, about the offscreen platform's environment.)
TEST(CommandLine, TheProgramRefusesOtherArguments) {
  const std::string offscreen = "QT_QPA_PLATFORM=offscreen";
  const ProgramRun refused = RunGame(offscreen, "--speed=1", kErrors);
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.out.ends_with("\nvaldrim: Unknown option 'speed' (see valdrim --help)\n") ||
              refused.out == "valdrim: Unknown option 'speed' (see valdrim --help)\n")
      << refused.out;
  EXPECT_EQ(RunGame(offscreen, "--speed=1", kOutput).out, "");
  const ProgramRun afterQtOptions = RunGame(offscreen, "-platform offscreen --version", kOutput);
  EXPECT_EQ(afterQtOptions.status, 0) << afterQtOptions.out;
  EXPECT_EQ(afterQtOptions.out, "valdrim " VALDRIM_VERSION "\n");
  const ProgramRun code = RunGame(offscreen, "-platform offscreen 0123456789", kErrors);
  EXPECT_EQ(code.status, 2);
  EXPECT_TRUE(code.out.ends_with("valdrim: unexpected argument '0123456789' (see valdrim --help)\n")) << code.out;
}

}  // namespace
}  // namespace vald::test
