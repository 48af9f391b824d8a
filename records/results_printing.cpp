#include "records/results_printing.h"

// Results printing: nothing is printed yet.

void print_current_results(QWidget *owner)
{
    (void)owner;
}

void print_results_file(QWidget *owner)
{
    (void)owner;
}
