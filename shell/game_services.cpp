/*
 * Holds the state the windows and boards share, and the functions that score answers, keep the
 * players' records and switch boards. A right or wrong answer goes through record_hit or
 * record_miss, which change the current player's points and counters and refresh the main window;
 * a finished exercise goes to hit_feedback, which counts towards the reward.
 * game_state.current_kind decides both the counter column and the board to close. Player 1 is
 * entry 1 of player_points but entry 0 of player_results, so scoring needs a current_player of at
 * least 1.
 */
#include "shell/game_services.h"

#include "boards/DADAZA1.h"
#include "boards/DADAZA2.h"
#include "boards/cmental1.h"
#include "boards/dadaza3.h"
#include "boards/dadaza3b.h"
#include "boards/dadaza4.h"
#include "boards/dadaza4b.h"
#include "boards/dadaza5.h"
#include "platform/animated_picture.h"
#include "platform/code_page.h"
#include "platform/colours.h"
#include "platform/desktop.h"
#include "platform/gradient_button.h"
#include "platform/owned_windows.h"
#include "platform/sound.h"
#include "platform/ticks.h"
#include "platform/whole_file.h"
#include "records/Resultados.h"
#include "shell/acierto.h"
#include "shell/menu.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <string>
#include <utility>

GameState game_state;
ResultsRecord player_results[max_players];
PlayerScore player_points[max_players + 1];
std::int32_t hits_since_reward = 0;
std::int32_t start_drive = 0;
QString start_directory;

void date_record_today(ResultsRecord &record)
{
    const QDate today = QDate::currentDate();
    record.year = today.year();
    record.day = static_cast<std::uint8_t>(today.day());
    record.month = static_cast<std::uint8_t>(today.month());
}

void reset_results()
{
    for (ResultsRecord &record : player_results) {
        date_record_today(record);
        std::fill(std::begin(record.hits), std::end(record.hits), 0);
        std::fill(std::begin(record.misses), std::end(record.misses), 0);
        record.name[0] = '\0';
    }
    // Without a results window there is no label to clear; the records are reset all the same.
    if (Form_Resultados) {
        Form_Resultados->Label_archivo->setText(QString());
    }
    game_state.player_count = 0;
    game_state.current_player = 0;
    // The records are empty now, so they count as saved until a hit, a miss or a zeroed player
    // sets this to 0.
    game_state.results_saved = 1;
    game_state.results_file_valid = 0;
}

// The player keeps the name and the date. The index is not checked, so it must lie between 0 and
// max_players - 1.
void zero_player_counters(int index)
{
    ResultsRecord &record = player_results[index];
    std::fill(std::begin(record.hits), std::end(record.hits), 0);
    std::fill(std::begin(record.misses), std::end(record.misses), 0);
    game_state.results_saved = 0;
}

void reset_points()
{
    player_points[0].points = 0;
    copy_name(player_points[0].name, "Grupo sin nombre");
    // Runs up to max_players itself, because the group's entry makes the array one longer than the
    // number of players.
    for (int player = 1; player <= max_players; ++player) {
        player_points[player].points = 0;
        player_points[player].name[0] = '\0';
    }
}

platform::WaveImage hit_wave;
platform::WaveImage miss_wave;
platform::WaveImage key_wave;

void load_game_sounds()
{
    hit_wave = platform::load_wave_resource(QStringLiteral("acierto_cuenta"));
    miss_wave = platform::load_wave_resource(QStringLiteral("fallo_numero"));
    key_wave = platform::load_wave_resource(QStringLiteral("tecla"));
}

void wait_ms(std::uint32_t ms)
{
    platform::busy_wait(ms);
}

void set_wait_cursor(int restore)
{
    if (restore == 0) {
        platform::show_hourglass();
    } else {
        platform::restore_cursor();
    }
}

QString file_name_with_ext(const QString &path)
{
    return QFileInfo(path).fileName();
}

int file_exists(const QString &path)
{
    // A folder, a pipe or a device in place of a picture is no picture.
    return platform::is_readable_file(path) ? 1 : 0;
}

void reward_music(int on)
{
    // Without music both the start and the stop are skipped, so hit_feedback can call this in
    // pairs without asking first.
    if (game_state.music_available == 0) {
        return;
    }
    if (on != 0) {
        Form_menu->MediaPlayer1.play();
    } else {
        Form_menu->MediaPlayer1.stop();
    }
}

void hit_feedback()
{
    ++hits_since_reward;
    platform::play_wave(hit_wave);
    if (hits_since_reward < hits_per_reward) {
        Form_menu->GIFImage2->start();
        return;
    }
    reward_music(1);
    // Returns when the dialog has ended, so the music plays while it is open and the count
    // restarts only afterwards.
    Form_Acierto->show_modal();
    reward_music(0);
    hits_since_reward = 0;
}

void miss_sound()
{
    platform::play_wave(miss_wave);
}

void key_sound()
{
    platform::play_wave(key_wave);
}

namespace {

void show_points_text()
{
    Form_menu->Label_puntos->setText(
        QString::number(player_points[game_state.current_player].points));
}

// Adds indexes 2 to 4 only; the two columns for sums stay out of the totals.
int total_of(const std::int32_t (&counters)[results_columns])
{
    return counters[col_no_borrow] + counters[col_borrow] + counters[col_mental];
}

void count_in(std::int32_t &counter)
{
    // Stops at the limit: 32699 becomes 32700, and 32700 stays 32700.
    counter = std::min(counter + 1, counter_limit);
}

} // namespace

void show_points()
{
    show_points_text();
    // 0 points still show in blue; -1 is the first value in red.
    const bool below_zero = player_points[game_state.current_player].points < 0;
    platform::set_text_colour(Form_menu->Label_puntos,
                              below_zero ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

// What counts is the borrowing, not the number of columns: kinds 3 and 33 both give column 2,
// kinds 4, 44 and 5 give column 3.
int results_column_of(std::int32_t kind)
{
    switch (kind) {
    case kind_one_column:
    case kind_two_columns:
    case kind_three_columns:
        return col_no_borrow;
    case kind_one_column_borrow:
    case kind_two_columns_borrow:
    case kind_three_columns_borrow:
    case kind_four_columns_borrow:
        return col_borrow;
    case kind_mental:
        return col_mental;
    default:
        return -1;
    }
}

// The points change even when current_kind has no results column; only the counter is skipped
// then.
void record_hit()
{
    player_points[game_state.current_player].points += 2;
    // show_current_player rewrites this text without its colour, so without this call the label
    // would stay red when the points climb from -1 to 1.
    show_points();
    const int column = results_column_of(game_state.current_kind);
    if (column >= 0) {
        count_in(player_results[game_state.current_player - 1].hits[column]);
    }
    show_current_player();
    game_state.results_saved = 0;
}

void record_miss()
{
    // There is no lower limit: a miss at 0 points leaves -1.
    player_points[game_state.current_player].points -= 1;
    show_points();
    const int column = results_column_of(game_state.current_kind);
    if (column >= 0) {
        count_in(player_results[game_state.current_player - 1].misses[column]);
    }
    show_current_player();
    game_state.results_saved = 0;
}

void show_current_player()
{
    const ResultsRecord &record = player_results[game_state.current_player - 1];
    Form_menu->Label_nombrejugador->setText(platform::window_field_to_text(record.name));
    // The colour stays as the last scoring left it.
    show_points_text();
    Form_menu->Label_pacertadas->setText(QString::number(total_of(record.hits)));
    Form_menu->Label_pfalladas->setText(QString::number(total_of(record.misses)));
}

// Leaves current_player as it was, so the caller sets the turn, as store_player_names does.
void give_the_nameless_player()
{
    game_state.player_count = 1;
    copy_name(player_results[0].name, "Sin nombre");
    copy_name(player_points[1].name, "Sin nombre");
}

void enable_turn_buttons()
{
    const bool several = game_state.player_count > 1;
    Form_menu->Color95Button_jugadoranterior->setEnabled(several);
    Form_menu->Color95Button_jugadorsiguiente->setEnabled(several);
}

void reset_all_board_counters()
{
    reset_counters_1();
    reset_counters_2();
    reset_counters_3();
    reset_counters_4();
    reset_counters_4b();
    reset_counters_5();
    reset_counters_mental();
}

platform::Form *board_of_kind(std::int32_t kind)
{
    switch (kind) {
    case kind_one_column:
        return Form_dadaza1;
    case kind_one_column_borrow:
        return Form_dadaza2;
    case kind_two_columns:
        return Form_dadaza3;
    case kind_three_columns:
        return Form_dadaza3b;
    case kind_two_columns_borrow:
        return Form_dadaza4;
    case kind_three_columns_borrow:
        return Form_dadaza4b;
    case kind_four_columns_borrow:
        return Form_dadaza5;
    case kind_mental:
        return Form_cmental1;
    default:
        return nullptr;
    }
}

void close_current_board()
{
    // The lookup comes before current_kind is cleared; afterwards the open board could no longer
    // be found.
    if (platform::Form *board = board_of_kind(game_state.current_kind)) {
        board->close();
    }
    game_state.current_kind = kind_none;
    game_state.clock_running = 0;
}

// Does not set current_kind, which scoring and close_current_board go by, so that field has to
// match the board shown.
void show_board(std::int32_t kind)
{
    if (platform::Form *board = board_of_kind(kind)) {
        // A board minimised and closed comes back restored.
        platform::show_restored_and_active(*board);
    }
}

std::string spaced_chars(const std::string &text, const std::string &separator)
{
    std::string spaced;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (index > 0) {
            spaced += separator;
        }
        spaced += text[index];
    }
    return spaced;
}

namespace {

// One column's minuend and subtrahend digits, so that the minuend's is the smaller.
void force_borrow_in_column(char &minuend, char &subtrahend)
{
    // 7 over 5 becomes 5 over 7. Swapped digits differ, so the next test acts only on digits that
    // came in equal.
    if (minuend > subtrahend) {
        std::swap(minuend, subtrahend);
    }
    if (minuend == subtrahend) {
        if (minuend > '0') {
            --minuend;
        } else {
            // Reached only with 0 over 0, which becomes 0 over 1, so the digit cannot pass 9.
            ++subtrahend;
        }
    }
}

} // namespace

// Both texts are changed in place: 4521 and 1321 become 4510 and 1321, as the equal units and the
// equal tens each lower the minuend's digit by one.
void force_borrow_digits(std::string &minuend, std::string &subtrahend)
{
    const std::size_t length = minuend.size();
    if (length < 2 || length > 4 || subtrahend.size() != length) {
        return;
    }
    force_borrow_in_column(minuend[length - 1], subtrahend[length - 1]);
    // With three digits the tens stay as they came: 347 and 125 become 345 and 127.
    if (length == 4) {
        force_borrow_in_column(minuend[length - 2], subtrahend[length - 2]);
    }
}
