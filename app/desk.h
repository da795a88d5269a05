// The notebook's papers on the desktop: the report saved through the file dialog (as PDF,
// or the readings as CSV) or printed through the print dialog, and the notebook kept in
// the user's state folder between runs. Every file is written to a temporary file in its
// folder and renamed into place, so none is ever left half written.
#pragma once

#include <QString>
#include <optional>

#include "app/qt_runtime.h"
#include "bench/paperwork.h"

namespace app {

// The kept notebook's file: $XDG_STATE_HOME/spectrolab/notebook.json, or
// ~/.local/state/spectrolab/notebook.json.
class KeptNotebook {
 public:
  KeptNotebook(QString path, bool verbose) : path_(std::move(path)), verbose_(verbose) {}
  static QString defaultPath();

  const QString& path() const { return path_; }
  // The notebook the file holds; empty if there is none. A file that cannot be taken
  // (damaged, truncated, foreign, of a later version, or a folder in its place) is set
  // aside as notebook.json.bad-<time> and the notebook starts empty.
  optics::Notebook load();
  // Writes the notebook's JSON in place of the file. Where the folder cannot be made or
  // written, nothing is kept; the program goes on.
  void save(std::string_view json);

 private:
  void note(const QString& line) const;
  void setAside(const QString& why);

  QString path_;
  bool verbose_;
  bool failedBefore_ = false;  // a failure to keep is told once, not after every click
};

class DesktopPaperwork final : public bench::Paperwork {
 public:
  DesktopPaperwork(QtRuntime& runtime, KeptNotebook& kept) : runtime_(runtime), kept_(kept) {}

  bench::ReportTime now() const override;
  void save(const bench::Report& report, std::string_view readingsCsv) override;
  void print(const bench::Report& report) override;
  void keep(std::string_view notebookJson) override { kept_.save(notebookJson); }

 private:
  QtRuntime& runtime_;
  KeptNotebook& kept_;
};

// Writes the bytes to the file through a temporary file in its folder, renamed into
// place; on failure the file is as it was and the reason is returned.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes);

}  // namespace app
