/*
 * Puts the notebook's papers on the desktop through Qt. writeAtomically writes every file through
 * QSaveFile; KeptNotebook reads and writes the notebook in the state folder; DesktopPaperwork
 * answers bench::Paperwork with a save dialog and a print dialog, and hands keeping to its
 * KeptNotebook. A kept file that cannot be taken is renamed aside, not deleted, and the notebook
 * starts empty. Keeping failures are told on stderr only when verbose, and only the first of a
 * run; save and print failures appear in a message box through the runtime.
 */
#include "app/desk.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>
#include <utility>
#include <variant>

#include "app/qt_text.h"
#include "app/report_page.h"
#include "scene/texts.h"

namespace app {

namespace text = scene::text;

// --- Writing a file whole or not at all. ---

std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes to a temporary file, and only commit renames it over the target.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    // Cancelling makes commit discard the temporary file, so the target stays untouched.
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

// --- The kept notebook. ---

QString KeptNotebook::defaultPath() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative folder is not a state folder by the XDG rules.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/spectrolab/notebook.json");
}

void KeptNotebook::note(const QString& line) const {
  if (verbose_) std::fprintf(stderr, "spectrolab: %s\n", line.toLocal8Bit().constData());
}

void KeptNotebook::setAside(const QString& why) {
  // The time suffix, down to milliseconds, keeps earlier set-aside copies from being overwritten.
  const QString aside =
      path_ + QStringLiteral(".bad-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  if (QDir().rename(path_, aside))
    note(QStringLiteral("the kept notebook %1 %2; it was set aside as %3 and the notebook starts "
                        "empty")
             .arg(path_, why, aside));
  else
    note(QStringLiteral("the kept notebook %1 %2 and could not be set aside; the notebook starts "
                        "empty")
             .arg(path_, why));
}

optics::Notebook KeptNotebook::load() {
  const QFileInfo info(path_);
  // QFileInfo follows links, so a dangling link does not "exist", yet it is a link: it goes on to
  // be set aside as not a file rather than being skipped.
  if (!info.exists() && !info.isSymLink()) return {};
  if (!info.isFile()) {
    setAside(QStringLiteral("is not a file"));
    return {};
  }
  // Size is checked before reading, so an oversized file is never loaded.
  if (info.size() > qint64(bench::kNotebookFileLimit)) {
    setAside(QStringLiteral("is larger than a notebook can be"));
    return {};
  }
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    note(QStringLiteral("cannot read the kept notebook %1: %2").arg(path_, file.errorString()));
    return {};
  }
  // Reads at most one byte past the limit, even if the file grew after the size check.
  const QByteArray bytes = file.read(qint64(bench::kNotebookFileLimit) + 1);
  const auto read = bench::readNotebookJson(std::string_view(bytes.constData(), bytes.size()));
  if (const auto* problem = std::get_if<std::string>(&read)) {
    // Closed before the rename in setAside.
    file.close();
    setAside(QStringLiteral("cannot be read (%1)").arg(qstr(*problem)));
    return {};
  }
  return std::get<optics::Notebook>(read);
}

void KeptNotebook::save(std::string_view json) {
  const QString folder = QFileInfo(path_).absolutePath();
  std::optional<QString> error;
  if (!QDir().mkpath(folder))
    error = QStringLiteral("cannot make the folder");
  else
    error = writeAtomically(path_, QByteArray(json.data(), qsizetype(json.size())));
  // exchange returns the old flag, so only the first failure of a run is told.
  if (error && !std::exchange(failedBefore_, true))
    note(QStringLiteral("cannot keep the notebook in %1 (%2); it is kept while the program runs")
             .arg(path_, *error));
  // A success re-arms the message for the next failure.
  if (!error) failedBefore_ = false;
}

// --- Saving and printing. ---

namespace {

// The active window, which may be null, so that the dialog sits over the window in use.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// The failure's title, the native path and the reason, on three lines.
QString failure(std::string_view what, const QString& path, const QString& reason) {
  return qstr(what) + QStringLiteral("：\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\n") + reason;
}

}  // namespace

bench::ReportTime DesktopPaperwork::now() const {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

void DesktopPaperwork::save(const bench::Report& report, std::string_view readingsCsv) {
  const bench::ReportTime time = now();
  const QString pdfFilter = qstr(text::current().pdfFiles), csvFilter = qstr(text::current().csvFiles);
  // The documents folder, or home when there is none or it is not a folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(dialogParent(), qstr(text::current().saveTitle), folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({pdfFilter, csvFilter});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(qstr(bench::reportFileName(time, "pdf")));
  // The other file type offers the same name with its own suffix.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    const bool csv = filter == csvFilter;
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
    dialog.selectFile(qstr(bench::reportFileName(time, csv ? "csv" : "pdf")));
  });
  // Cancelled, or nothing chosen: nothing is written.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();

  const QString suffix = QFileInfo(path).suffix().toLower();
  // The typed suffix decides; only a name with neither suffix follows the chosen filter. Example:
  // "a.csv" under the PDF filter is written as CSV, and so is "a.txt" under the CSV filter.
  const bool csv = suffix == QLatin1String("csv") ||
                   (suffix != QLatin1String("pdf") && dialog.selectedNameFilter() == csvFilter);
  const QByteArray bytes =
      csv ? QByteArray(readingsCsv.data(), qsizetype(readingsCsv.size())) : reportPdf(report);
  std::optional<QString> error;
  // Empty bytes are never written, so the chosen file is not replaced by an empty one.
  if (bytes.isEmpty())
    error = QStringLiteral("the report could not be drawn");
  else
    error = writeAtomically(path, bytes);
  if (error)
    runtime_.MsgBox(failure(text::current().saveFailed, path, *error).toStdString(), text::current().saveTitle);
}

void DesktopPaperwork::print(const bench::Report& report) {
  QPrinter printer(QPrinter::HighResolution);
  const bench::ReportTime time = now();
  QString name = qstr(bench::reportFileName(time, "pdf"));
  // Drops the last four characters, the suffix the name was built with.
  name.chop(4);
  printer.setDocName(name);
  printer.setCreator(QStringLiteral("spectrolab"));
  QPrintDialog dialog(&printer, dialogParent());
  // The whole report is printed; no page range is offered.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!paintReport(printer, report)) {
    // Names where the output went: the file when printing to one, else the printer.
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    runtime_.MsgBox(
        failure(text::current().printFailed, where, QStringLiteral("the printer refused the page"))
            .toStdString(),
        text::current().printReport);
  }
}

}  // namespace app
