// Builds a worksheet of 99 pages of three-column exercises with their
// solutions, as the print menu does, and writes it to a PDF file; prints the
// milliseconds the run of the report and the PDF took, each and together,
// the pages written and the peak resident memory in kB.
//
//   dadaza_worksheet_probe output.pdf
#include "bench/peak_memory.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/report.h"
#include "worksheets/informe_1.h"
#include "worksheets/paginas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output.pdf\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::install_fonts();
    platform::seed_program_random_with_time();
    const auto choices = std::make_unique<TForm_paginas>();
    Form_paginas = choices.get();
    worksheet_kind = sheet_three_columns;
    worksheet_pages = 99;
    paper_length = 2970;

    QElapsedTimer timer;
    timer.start();
    const auto form = std::make_unique<TForm_informe_1>();
    const platform::ReportPages pages = form->QuickReport1.run();
    const double run_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    if (!platform::print_report(pages, printer)) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    const double total_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%.1f %.1f %.1f %zu %ld\n", total_ms, run_ms, total_ms - run_ms, pages.pages.size(),
                peak_resident_kb());
    Form_paginas = nullptr;
    return 0;
}
