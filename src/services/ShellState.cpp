/*
 * Returns the one process-wide ShellState, created empty on first use.
 */
#include "services/ShellState.h"

ShellState &shellState()
{
    static ShellState state;
    return state;
}
