/*
 * Hands the command line to `dadaza_main` and returns its exit code.
 */
#include "shell/dadaza.h"

int main(int argc, char *argv[])
{
    return dadaza_main(argc, argv);
}
