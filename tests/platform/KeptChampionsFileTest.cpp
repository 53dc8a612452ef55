// The desktop's kept champions: the file's place by the XDG rules, a save read back
// whole, and a file that does not read whole set aside with its bytes, never lost
// and never loaded in part.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "frontend/KeptChampions.h"
#include "ui/platform/KeptChampionsFile.h"

namespace vald {
namespace {

// The rule for codes that these tests hand to Parse: at least one character, and only capitals and
// digits. Every code a test expects to load must keep to it.
bool TestCode(std::string_view code) {
  return !code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string_view::npos;
}

// Ten entries with distinct codes, 61 seconds apart in rising order: the first is at 1767225661000
// and the tenth at 1767226210000.
KeptChampions TenChampions() {
  KeptChampions champions;
  for (int i = 1; i <= 10; ++i) champions.Add({"CHAMPION" + std::to_string(i), 1767225600000 + 61'000 * i});
  return champions;
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that must
// tell them apart has to check that the file exists as well.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SaveKeptChampions(const QString& path, const KeptChampions& champions) {
  return WriteKeptText(path, champions.Text());
}

// The path is empty when nothing was moved. The list is empty both when there was no file and when
// the file was set aside, so only the path tells these two apart.
struct LoadedChampions {
  KeptChampions champions;
  QString setAsidePath;
};

// As the game loads the file: a text that does not read as a whole list is set aside.
LoadedChampions LoadKeptChampions(const QString& path, bool (*validCode)(std::string_view),
                                  const QDateTime& now = QDateTime::currentDateTime()) {
  const std::optional<std::string> text = ReadKeptText(path);
  // No text means nothing to load and nothing to move. For a folder or an oversized file to be set
  // aside, as tests below demand, ReadKeptText has to return some text that Parse then refuses.
  if (!text) return {};
  if (std::optional<KeptChampions> champions = KeptChampions::Parse(*text, validCode)) return {*champions, {}};
  return {{}, SetKeptFileAside(path, now)};
}

// Puts raw bytes in place without going through the saver. QFile makes no folders, so the parent
// folder must exist already. A failed ASSERT here leaves only this helper, not the test that
// called it.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

struct PathCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* stateHome;  // null: not set
  const char* home;       // null: not set
  const char* path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class KeptChampionsPathRules : public ::testing::TestWithParam<PathCase> {};

TEST_P(KeptChampionsPathRules, FollowTheXdgStateFolder) {
  const PathCase& c = GetParam();
  // Starts empty, so the variables of the machine running the test have no influence. A null
  // leaves the variable out, which is a different case from setting it to an empty value.
  QProcessEnvironment environment;
  if (c.stateHome) environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromUtf8(c.stateHome));
  if (c.home) environment.insert(QStringLiteral("HOME"), QString::fromUtf8(c.home));
  EXPECT_EQ(KeptChampionsPath(environment), QString::fromUtf8(c.path));
}

// A state folder counts only when it is absolute: "state" is passed over for
// /home/ann/.local/state. A slash at the end must not be doubled in the result.
INSTANTIATE_TEST_SUITE_P(
    Environments, KeptChampionsPathRules,
    ::testing::Values(
        PathCase{"StateHomeAbsolute", "/var/tmp/state", "/home/ann", "/var/tmp/state/valdrim/champions"},
        PathCase{"StateHomeWithSlashAtTheEnd", "/var/tmp/state/", "/home/ann", "/var/tmp/state/valdrim/champions"},
        PathCase{"StateHomeWithoutHome", "/var/tmp/state", nullptr, "/var/tmp/state/valdrim/champions"},
        PathCase{"StateHomeRelative", "state", "/home/ann", "/home/ann/.local/state/valdrim/champions"},
        PathCase{"StateHomeEmpty", "", "/home/ann", "/home/ann/.local/state/valdrim/champions"},
        PathCase{"StateHomeUnset", nullptr, "/home/ann", "/home/ann/.local/state/valdrim/champions"},
        PathCase{"HomeWithSlashAtTheEnd", nullptr, "/home/ann/", "/home/ann/.local/state/valdrim/champions"},
        PathCase{"NoHomeEither", nullptr, nullptr, ""},
        PathCase{"HomeRelative", "state", "ann", ""},
        PathCase{"HomeEmpty", nullptr, "", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

class KeptChampionsFile : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes the test body be skipped, so no test runs without its folder.
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  // Not made yet: the saves make the folders.
  QString Path() const { return folder_.filePath(QStringLiteral("state/valdrim/champions")); }

  // Each test gets a fixture of its own and so a fresh folder, which is removed with its contents
  // when the fixture goes.
  QTemporaryDir folder_;
};

TEST_F(KeptChampionsFile, NoFileIsAnEmptyListAndNothingToReport) {
  const LoadedChampions loaded = LoadKeptChampions(Path(), TestCode);
  EXPECT_EQ(loaded.champions, KeptChampions());
  EXPECT_TRUE(loaded.setAsidePath.isEmpty());
  // Loading must not make the folders either; that is left to the first save.
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(Path()).absolutePath()));
}

TEST_F(KeptChampionsFile, ASaveReadsBackAndTheNextReplacesIt) {
  KeptChampions champions = TenChampions();
  ASSERT_TRUE(SaveKeptChampions(Path(), champions));
  EXPECT_EQ(Bytes(Path()).toStdString(), champions.Text());
  // Every folder the save made is the owner's alone.
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  // Both levels are checked, since a save may have to make the parent as well as the last folder.
  // The temporary folder above them is not the save's work.
  for (const QString& made : {folder_.filePath(QStringLiteral("state")), QFileInfo(Path()).absolutePath()}) {
    const QFile::Permissions permissions = QFileInfo(made).permissions();
    EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) << made.toStdString();
    EXPECT_EQ(permissions & others, QFile::Permissions()) << made.toStdString();
  }

  // An hour after the base time, so later than all ten entries, which end at 610 seconds.
  champions.Add({"NEWEST", 1767225600000 + 3'600'000});
  ASSERT_TRUE(SaveKeptChampions(Path(), champions));
  const LoadedChampions loaded = LoadKeptChampions(Path(), TestCode);
  EXPECT_EQ(loaded.champions, champions);
  EXPECT_TRUE(loaded.setAsidePath.isEmpty());
  // The second save replaced the file in place: no set-aside copy or other listed entry lies
  // beside it.
  EXPECT_EQ(QDir(QFileInfo(Path()).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("champions")});
}

TEST_F(KeptChampionsFile, ASaveThatCannotMakeItsFolderFailsAndTouchesNothing) {
  // A file where the game's folder should be.
  ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("state"))));
  const QString blocker = QFileInfo(Path()).absolutePath();
  Write(blocker, "not a folder\n");
  EXPECT_FALSE(SaveKeptChampions(Path(), TenChampions()));
  EXPECT_EQ(Bytes(blocker), "not a folder\n");
  EXPECT_FALSE(SaveKeptChampions(QString(), TenChampions()));
}

// Cut off anywhere short of its end, a saved file is no list: it moves aside whole,
// the game starts with none, and the next save has the place to itself.
TEST_F(KeptChampionsFile, AFileCutOffAtAnyByteIsSetAsideWhole) {
  ASSERT_TRUE(SaveKeptChampions(Path(), TenChampions()));
  const QByteArray saved = Bytes(Path());
  // Makes sure there is a list of real length to cut, so that the loop below covers many
  // positions.
  ASSERT_GT(saved.size(), 200);
  const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
  // The suffix is built from the given time, zero-padded, so hour 3 reads 03. A fixed time makes
  // the name predictable.
  const QString setAside = Path() + QStringLiteral(".damaged-20260102T030405");

  // Length 0 is an empty file, which counts as damaged and not as missing. The longest cut lacks
  // just the last byte, and even that must be refused.
  for (qsizetype length = 0; length < saved.size(); ++length) {
    SCOPED_TRACE(length);
    Write(Path(), saved.left(length));
    const LoadedChampions loaded = LoadKeptChampions(Path(), TestCode, now);
    EXPECT_EQ(loaded.champions, KeptChampions());
    ASSERT_EQ(loaded.setAsidePath, setAside);
    EXPECT_EQ(Bytes(setAside), saved.left(length));
    EXPECT_FALSE(QFileInfo::exists(Path()));
    // Proves that the moved file exists, which the byte comparison cannot show at length 0. It
    // also frees the name; otherwise the next round would get a numbered one.
    ASSERT_TRUE(QFile::remove(setAside));
  }

  // The counterpart: the same bytes uncut do load, so it was the cut that made the others fail.
  Write(Path(), saved);
  const LoadedChampions whole = LoadKeptChampions(Path(), TestCode, now);
  EXPECT_EQ(whole.champions, TenChampions());
  EXPECT_TRUE(whole.setAsidePath.isEmpty());
}

TEST_F(KeptChampionsFile, ASecondDamagedFileIsSetAsideBesideTheFirst) {
  // Saved only to make the folders that Write needs.
  ASSERT_TRUE(SaveKeptChampions(Path(), KeptChampions()));
  const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
  // The first text breaks off inside a code, yet "CHAMP" would itself pass TestCode. The second
  // runs to its end line but has a 2 where the first has a 1.
  const QByteArray first = "valdrim-champions 1\n1767225600000 CHAMP";
  const QByteArray second = "valdrim-champions 2\n1767225600000 CHAMPION\nend\n";

  Write(Path(), first);
  const LoadedChampions loadedFirst = LoadKeptChampions(Path(), TestCode, now);
  // A good save between the two shows that saving leaves the earlier set-aside file alone.
  ASSERT_TRUE(SaveKeptChampions(Path(), TenChampions()));
  Write(Path(), second);
  // The same time gives the same name, which is taken, so this one gets "-2" and overwrites
  // nothing.
  const LoadedChampions loadedSecond = LoadKeptChampions(Path(), TestCode, now);

  EXPECT_EQ(loadedFirst.setAsidePath, Path() + QStringLiteral(".damaged-20260102T030405"));
  EXPECT_EQ(loadedSecond.setAsidePath, Path() + QStringLiteral(".damaged-20260102T030405-2"));
  EXPECT_EQ(Bytes(loadedFirst.setAsidePath), first);
  EXPECT_EQ(Bytes(loadedSecond.setAsidePath), second);
  EXPECT_EQ(loadedSecond.champions, KeptChampions());
  EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(KeptChampionsFile, WhatCannotBeReadAsAFileIsSetAsideToo) {
  // Makes a folder at the very path of the file.
  ASSERT_TRUE(QDir().mkpath(Path()));
  const LoadedChampions loaded = LoadKeptChampions(Path(), TestCode);
  EXPECT_EQ(loaded.champions, KeptChampions());
  ASSERT_FALSE(loaded.setAsidePath.isEmpty());
  EXPECT_TRUE(QFileInfo(loaded.setAsidePath).isDir());
  // Moving the folder away has freed the path for an ordinary file.
  EXPECT_TRUE(SaveKeptChampions(Path(), TenChampions()));
}

// A list of ten is a few hundred bytes: a file of many kilobytes is not read in
// whole to find out, even when it would parse.
TEST_F(KeptChampionsFile, AFileFarTooBigForAListIsSetAsideUnread) {
  KeptChampions longCodes;
  // Ten codes of 7000 letters, A to J, make over 70,000 bytes.
  for (int i = 0; i < 10; ++i) longCodes.Add({std::string(7000, static_cast<char>('A' + i)), i});
  const std::string text = longCodes.Text();
  // Shows that the text is a valid list, so its size is the only reason left for setting it aside.
  ASSERT_TRUE(KeptChampions::Parse(text, TestCode).has_value());
  ASSERT_TRUE(SaveKeptChampions(Path(), longCodes));

  const LoadedChampions loaded = LoadKeptChampions(Path(), TestCode);
  EXPECT_EQ(loaded.champions, KeptChampions());
  EXPECT_EQ(Bytes(loaded.setAsidePath).toStdString(), text);
}

}  // namespace
}  // namespace vald
