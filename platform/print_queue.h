#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace platform {

// The system's print queues, asked through CUPS itself: a queue that refuses
// jobs drops every document that Qt's printer sends it, and Qt still reports
// the printing as done.

// Whether the printer takes a document now. A print queue must exist and
// accept jobs; a stopped queue, which keeps its jobs until it is started,
// takes them too. A file is for its writer to judge: true.
bool printer_takes_jobs(const QPrinter &printer);

// Paints on the device; false when the painting failed.
using PaintDocument = std::function<bool(QPagedPaintDevice &device)>;

// Paints a document for the printer and hands it over. A file, or the
// preview of a print preview, is painted on directly. A print queue gets the
// document as Qt's printer would send it (a PDF file with the printer's page
// layout, copies, sides and the print dialog's job options), but through
// CUPS, which answers with the job it made: false when it made none.
bool print_document(QPrinter &printer, const PaintDocument &paint);

// Test hooks.
namespace print_queues {
// The CUPS library loaded at the next print on a queue; empty for the
// game's own. Without one the documents go through Qt's printer, unchecked.
void use_library(const QString &file_name);
} // namespace print_queues

} // namespace platform
