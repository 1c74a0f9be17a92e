#pragma once

// The program's actions on the reference tables outside its windows.

// `tavelka --load-reference <file>`: replaces the reference tables that the
// file holds sections of, in the database that conf.ini names, with the file's
// rows, without a display.
// Prints what it loaded, or every problem of a refused file, and returns the
// exit status: 0 loaded, 1 refused or failed (nothing loaded), 2 no file given.
int RunReferenceCommand(int argc, char **argv);

// At the program's start, with no server in the settings: opens the embedded
// database once, so that a new one receives its tables and the starter set,
// and closes it again. A server database receives the set from
// `tavelka --init-db`. A failure is left for the login to show.
void PrepareEmbeddedDatabase();
