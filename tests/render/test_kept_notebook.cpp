// The kept notebook's file on the desktop: a notebook written is read back; a file that
// cannot be taken is set aside and the notebook starts empty, with a line on stderr in
// verbose mode; where the state folder cannot be written the program keeps nothing and
// goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "app/desk.h"
#include "bench/report.h"

namespace {

using optics::Element;
using optics::MercuryLine;

// Two records, a prism one with no mercury line and a grating one with the green line, so a round
// trip must keep both elements and the optional line; each call builds it afresh, so the tests
// compare records of two separately made notebooks.
optics::Notebook twoReadings() {
  optics::Notebook n;
  n.record({2, Element::Prism, {{324, 13}, {144, 21}}, {}});
  n.record({12, Element::Grating, {{28, 44}, {208, 46}}, MercuryLine::Green546});
  return n;
}

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test goes
// on without the file written.
void writeFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), qint64(bytes.size()));
}

// Counts the copies that a failed load moved aside, hidden ones included, by their
// notebook.json.bad- prefix.
QStringList setAside(const QDir& folder) {
  return folder.entryList({QStringLiteral("notebook.json.bad-*")},
                          QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(KeptNotebookFile, WhatIsKeptComesBack) {
  QTemporaryDir home;
  const QString path = home.filePath(QStringLiteral("state/spectrolab/notebook.json"));
  // The second argument is verbosity: false keeps load and save quiet on stderr, as
  // QuietUnlessVerbose checks.
  app::KeptNotebook kept(path, false);
  EXPECT_TRUE(kept.load().empty()) << "no file yet";
  // Neither state nor spectrolab exists under the temporary home yet, so save must create the
  // folders on its own.
  kept.save(bench::notebookJson(twoReadings()));  // makes the folders
  ASSERT_TRUE(QFile::exists(path));
  // A second, separate KeptNotebook reads it back, so only what reached the file can pass.
  EXPECT_EQ(app::KeptNotebook(path, false).load().records(), twoReadings().records());
  EXPECT_TRUE(setAside(QFileInfo(path).dir()).isEmpty());
  // No temporary file is left beside it.
  EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(KeptNotebookFile, AFileThatCannotBeTakenIsSetAside) {
  const std::string good = bench::notebookJson(twoReadings());
  struct Case {
    const char* situation;
    std::function<void(const QString&)> make;
  };
  // Each situation but the last writes bytes; "huge" is valid JSON padded past kNotebookFileLimit
  // with newlines, so only its size can refuse it.
  const auto text = [](std::string bytes) {
    return [bytes](const QString& path) { writeFile(path, bytes); };
  };
  const Case cases[] = {
      {"empty", text("")},
      {"truncated", text(good.substr(0, good.size() - 20))},
      {"not JSON", text("\x89PNG\r\n\x1a\n")},
      {"wrong types", text(R"({"format":"spectrolab-notebook","version":1,"records":"all"})")},
      {"huge", text(good + std::string(bench::kNotebookFileLimit, '\n'))},
      {"a later version", text(R"({"format":"spectrolab-notebook","version":7,"records":[]})")},
      {"another program's file", text(R"({"format":"photo-album","version":1})")},
      {"a folder in its place",
       [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    // A fresh temporary home per case keeps set-aside files from earlier cases out of the count.
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("notebook.json"));
    c.make(path);
    app::KeptNotebook kept(path, true);
    // Capture starts after construction, so only what load itself prints is matched against "set
    // aside".
    testing::internal::CaptureStderr();
    EXPECT_TRUE(kept.load().empty());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("set aside"), std::string::npos) << said;
    EXPECT_FALSE(QFileInfo::exists(path)) << "the file is still in the way";
    EXPECT_EQ(setAside(QDir(home.path())).size(), 1);
    // The notebook is kept again in its place.
    kept.save(good);
    // After the bad file went aside, save must write at the same path and a quiet reader must get
    // both records.
    EXPECT_EQ(app::KeptNotebook(path, false).load().records(), twoReadings().records());
  }
}

TEST(KeptNotebookFile, QuietUnlessVerbose) {
  QTemporaryDir home;
  const QString path = home.filePath(QStringLiteral("notebook.json"));
  writeFile(path, "{");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(app::KeptNotebook(path, false).load().empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(setAside(QDir(home.path())).size(), 1);
}

TEST(KeptNotebookFile, AStateFolderThatCannotBeWrittenKeepsNothing) {
  QTemporaryDir home;
  // The state folder's place is taken by a file: no folder can be made there.
  writeFile(home.filePath(QStringLiteral("state")), "not a folder");
  const QString path = home.filePath(QStringLiteral("state/spectrolab/notebook.json"));
  app::KeptNotebook kept(path, true);
  EXPECT_TRUE(kept.load().empty());
  // Capture starts after load, so only the saves are heard; the two saves stand for two clicks.
  testing::internal::CaptureStderr();
  kept.save(bench::notebookJson(twoReadings()));
  kept.save(bench::notebookJson(twoReadings()));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot keep the notebook"), std::string::npos) << said;
  // The first and last occurrence at the same offset means the message appears exactly once.
  EXPECT_EQ(said.find("cannot keep the notebook"), said.rfind("cannot keep the notebook"))
      << "told once, not at every click";
}

TEST(KeptNotebookFile, ItsPlaceFollowsTheStateFolder) {
  const QByteArray state = qgetenv("XDG_STATE_HOME"), home = qgetenv("HOME");
  qputenv("XDG_STATE_HOME", "/srv/state");
  EXPECT_EQ(app::KeptNotebook::defaultPath(),
            QStringLiteral("/srv/state/spectrolab/notebook.json"));
  // A relative XDG_STATE_HOME gives the same path as an unset one: HOME's .local/state.
  qputenv("XDG_STATE_HOME", "relative/state");
  qputenv("HOME", "/home/student");
  EXPECT_EQ(app::KeptNotebook::defaultPath(),
            QStringLiteral("/home/student/.local/state/spectrolab/notebook.json"));
  qunsetenv("XDG_STATE_HOME");
  EXPECT_EQ(app::KeptNotebook::defaultPath(),
            QStringLiteral("/home/student/.local/state/spectrolab/notebook.json"));
  // qputenv with an empty value leaves the variable set but empty, so one that was empty or absent
  // before is unset after.
  qputenv("XDG_STATE_HOME", state);
  qputenv("HOME", home);
  if (state.isEmpty()) qunsetenv("XDG_STATE_HOME");
}

}  // namespace
