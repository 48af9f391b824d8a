#pragma once

#include "shell/game_services.h"

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// Results printing: a landscape listing of the players' hits and misses, a
// header on every page and a row per player, drawn line by line on the
// printer the print dialog chose. Positions are in the printer's dots.

inline constexpr int print_column_count = 12;
// The counters' x: the five hits and their total from a third of the page
// width on, the five misses and theirs from two thirds on.
extern std::int32_t print_columns[print_column_count];
// The top of the next line; 20 at the top of every page.
extern std::int32_t print_y;
// The left edge of the rows, of the first column head and of the file's name.
inline constexpr std::int32_t print_x = 20;

std::array<std::int32_t, print_column_count> results_print_columns(int page_width);
// "Ene" to "Dic"; three blanks for 0 and for a month that has no name.
QString month_abbreviation(int month);
// A row's number, date and name, the name padded to 24 characters.
QString results_row_text(const ResultsRecord &record, int number);
// A counter or a total, right-aligned in five places.
QString results_counter_text(std::int32_t counter);

// Prints every record of a results file the user chooses; nothing when the
// choice is cancelled. `owner` owns the question that stops the printing.
void print_results_file(QWidget *owner);
// Prints the records of the game's players.
void print_current_results(QWidget *owner);

// The parts of a page, drawn at `print_y` while a printing runs.
void print_file_page_header();
void print_current_page_header();
void print_results_row(ResultsRecord record, std::int32_t number);
