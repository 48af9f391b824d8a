// Puts a chosen exercise on a board with borrowing, works it to a chosen
// point and saves a picture of the board, for looking at the marks.
//
//   dadaza_board_shot board=5 method=2 marking=1 draws=3,8,0,6,0,4,5,2 keys=5 out=shot.png
//
// board 4, 44 or 5; method 1 (add to the subtrahend) or 2 (take from the
// minuend); marking 0 never, 1 automatic, 2 manual; draws: the generator's
// values, a minuend and a subtrahend digit per column, units first (5003 -
// 2468 above); keys: digits typed into the answer box, 'h' a press of the
// help button. Without out= the board stays open, so that tools/screenshot can
// take the real window (tools/board-shots does both).
#include "boards/borrow_board.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/gradient_button.h"
#include "platform/memo.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ticks.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"

#include <QApplication>
#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

QMap<QString, QString> read_arguments(const QStringList &arguments)
{
    QMap<QString, QString> values;
    for (const QString &argument : arguments.mid(1)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0) {
            values.insert(argument.left(equals), argument.mid(equals + 1));
        }
    }
    return values;
}

std::vector<std::uint32_t> read_draws(const QString &text)
{
    std::vector<std::uint32_t> draws;
    for (const QString &value : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        draws.push_back(value.toUInt());
    }
    // Whatever the board draws next: 30 - 17 over and over.
    for (int i = 0; i < 40; ++i) {
        draws.insert(draws.end(), {0, 7, 3, 1});
    }
    return draws;
}

void work(BorrowBoard &board, const QString &keys)
{
    for (const QChar key : keys) {
        if (key == QLatin1Char('h')) {
            board.Color95Button_ayuda->click();
        } else {
            QTest::keyClicks(board.Memo_res, QString(key));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    platform::install_fonts();
    const QMap<QString, QString> arguments = read_arguments(QApplication::arguments());

    // No pauses, no sounds, and every box or dialog answered at once.
    platform::waits::set_instant(true);
    platform::message_boxes::set_scripted(true);
    platform::sounds::set_recording(true);
    platform::modal::set_responder([](platform::Form &dialog) { dialog.close(); });
    platform::ScriptedRandom random(read_draws(arguments.value(QStringLiteral("draws"))));
    const platform::ScopedProgramRandom scripted(random);

    const GameWindows windows;
    game_state.borrow_method =
        arguments.value(QStringLiteral("method"), QStringLiteral("2")).toInt();
    game_state.borrow_marking =
        arguments.value(QStringLiteral("marking"), QStringLiteral("1")).toInt();
    game_state.turn_change = turn_manual;
    const std::int32_t kind = arguments.value(QStringLiteral("board"), QStringLiteral("5")).toInt();
    auto *board = dynamic_cast<BorrowBoard *>(board_of_kind(kind));
    if (board == nullptr) {
        std::fprintf(stderr, "board must be 4, 44 or 5\n");
        return 2;
    }
    show_board(kind);
    QApplication::setActiveWindow(board);
    work(*board, arguments.value(QStringLiteral("keys")));

    const QString out = arguments.value(QStringLiteral("out"));
    if (out.isEmpty()) {
        return QApplication::exec();
    }
    return board->grab().save(out) ? 0 : 1;
}
