/*
 * Passes the command line to lw::runProgram, whose result becomes the exit status.
 */
#include "gui/app/Startup.h"

int main(int argc, char *argv[])
{
    return lw::runProgram(argc, argv);
}
