#include "platform/print_queue.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(printing_log, "dadaza.printing", QtInfoMsg)

// The CUPS calls the printing makes. The library and those it brings are
// loaded at the first print on a queue, as Qt's own printer support loads
// them, so that no start-up pays for them.
#define DADAZA_CUPS_CALLS(CALL)                                                                    \
    CALL(cupsGetNamedDest)                                                                         \
    CALL(cupsFreeDests)                                                                            \
    CALL(cupsGetOption)                                                                            \
    CALL(cupsPrintFile2)                                                                           \
    CALL(cupsLastErrorString)

struct Cups {
#define DADAZA_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    DADAZA_CUPS_CALLS(DADAZA_CUPS_POINTER)
#undef DADAZA_CUPS_POINTER
};

struct QueueState {
    QString library = QStringLiteral(DADAZA_CUPS_LIBRARY);
    bool tried = false;
    std::optional<Cups> calls;
};

QueueState &queue_state()
{
    static QueueState state;
    return state;
}

std::optional<Cups> load_cups(const QString &file_name)
{
    QLibrary library(file_name);
    // Qt's printer support uses the same library: it stays.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCWarning(printing_log).noquote()
            << "Documents go to the print queues unchecked for this run:" << library.errorString();
        return std::nullopt;
    }
    Cups cups;
    bool complete = true;
#define DADAZA_CUPS_RESOLVE(name)                                                                  \
    cups.name = reinterpret_cast<decltype(cups.name)>(library.resolve(#name));                     \
    complete = complete && cups.name;
    DADAZA_CUPS_CALLS(DADAZA_CUPS_RESOLVE)
#undef DADAZA_CUPS_RESOLVE
    if (!complete) {
        qCWarning(printing_log).noquote()
            << "Documents go to the print queues unchecked for this run:" << library.fileName()
            << "lacks calls the game needs.";
        return std::nullopt;
    }
    return cups;
}

// The library's calls, loaded at the first use; nothing when it cannot be.
const Cups *cups()
{
    QueueState &state = queue_state();
    if (!state.tried) {
        state.tried = true;
        state.calls = load_cups(state.library);
    }
    return state.calls ? &*state.calls : nullptr;
}

// A queue of the system, as Qt names it: "queue" or "queue/instance".
struct QueueName {
    QByteArray name;
    QByteArray instance;

    explicit QueueName(const QString &printer_name)
        : name(printer_name.section(QLatin1Char('/'), 0, 0).toLocal8Bit()),
          instance(printer_name.section(QLatin1Char('/'), 1).toLocal8Bit())
    {
    }
};

// What Qt's printer sends to a print queue; not a file written on its own
// (a PDF file, or a file the print dialog chose for the queue's output).
bool goes_to_queue(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

// A print preview paints its pages with a picture engine of its own in place
// of the printer's.
bool previewing(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

// A queue the server does not know takes nothing; one that does not say
// whether it accepts jobs is left for its job to tell.
bool accepts_jobs(const Cups &cups, const QueueName &queue)
{
    cups_dest_t *dest =
        cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.name.constData(),
                              queue.instance.isEmpty() ? nullptr : queue.instance.constData());
    if (!dest) {
        return false;
    }
    const char *accepting =
        cups.cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || qstrcmp(accepting, "false") != 0;
    cups.cupsFreeDests(1, dest);
    return accepts;
}

// Where Qt's print dialog leaves the job options it offers for CUPS: pages
// per sheet, page ranges, banners and the queue's own settings.
constexpr auto dialog_job_options = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray sides(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                    : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

// The job options Qt's printer gives CUPS with a document, for the page
// layout the document was painted in.
class JobOptions {
public:
    JobOptions(const QPrinter &printer, const QPageLayout &layout)
    {
        add("media", layout.pageSize().key().toLocal8Bit());
        if (printer.copyCount() > 1) {
            add("copies", QByteArray::number(printer.copyCount()));
            if (printer.collateCopies()) {
                add("Collate", "True");
            }
        }
        add("sides", sides(printer.duplex(), layout.orientation()));
        if (layout.orientation() == QPageLayout::Landscape) {
            add("landscape", "");
        }
        const QStringList chosen =
            printer.printEngine()->property(dialog_job_options).toStringList();
        for (qsizetype index = 0; index + 1 < chosen.size(); index += 2) {
            add(chosen[index].toLocal8Bit(), chosen[index + 1].toLocal8Bit());
        }
        for (auto &[name, value] : texts_) {
            options_.push_back({name.data(), value.data()});
        }
    }
    JobOptions(const JobOptions &) = delete;
    JobOptions &operator=(const JobOptions &) = delete;

    int count() const { return static_cast<int>(options_.size()); }
    cups_option_t *data() { return options_.data(); }

private:
    void add(QByteArray name, QByteArray value)
    {
        texts_.emplace_back(std::move(name), std::move(value));
    }

    std::vector<std::pair<QByteArray, QByteArray>> texts_;
    std::vector<cups_option_t> options_;
};

// A printer that writes into `path` what the queue's printer would send.
void print_like(QPrinter &document, const QPrinter &printer, const QString &path)
{
    document.setOutputFormat(QPrinter::PdfFormat);
    document.setOutputFileName(path);
    document.setResolution(printer.resolution());
    document.setPageLayout(printer.pageLayout());
    document.setColorMode(printer.colorMode());
    document.setDocName(printer.docName());
    document.setCreator(printer.creator());
}

bool print_on_queue(const Cups &cups, QPrinter &printer, const PaintDocument &paint)
{
    const QueueName queue(printer.printerName());
    if (!accepts_jobs(cups, queue)) {
        return false;
    }
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("dadaza-XXXXXX.pdf")));
    if (!file.open()) {
        return false;
    }
    QPrinter document(QPrinter::HighResolution);
    print_like(document, printer, file.fileName());
    if (!paint(document)) {
        return false;
    }
    JobOptions options(printer, document.pageLayout());
    const int job = cups.cupsPrintFile2(
        CUPS_HTTP_DEFAULT, queue.name.constData(), QFile::encodeName(file.fileName()).constData(),
        printer.docName().toLocal8Bit().constData(), options.count(), options.data());
    if (job <= 0) {
        qCDebug(printing_log) << "No job on" << queue.name << ":" << cups.cupsLastErrorString();
    }
    return job > 0;
}

} // namespace

bool printer_takes_jobs(const QPrinter &printer)
{
    const Cups *calls = goes_to_queue(printer) ? cups() : nullptr;
    return !calls || accepts_jobs(*calls, QueueName(printer.printerName()));
}

bool print_document(QPrinter &printer, const PaintDocument &paint)
{
    const Cups *calls = goes_to_queue(printer) && !previewing(printer) ? cups() : nullptr;
    if (!calls) {
        return paint(printer);
    }
    return print_on_queue(*calls, printer, paint);
}

namespace print_queues {

void use_library(const QString &file_name)
{
    QueueState &state = queue_state();
    state.library = file_name.isEmpty() ? QStringLiteral(DADAZA_CUPS_LIBRARY) : file_name;
    state.tried = false;
    state.calls.reset();
}

} // namespace print_queues

} // namespace platform
