#pragma once

class QWidget;

// Results printing: the current players, or every record of a chosen file.
void print_current_results(QWidget *owner);
void print_results_file(QWidget *owner);
