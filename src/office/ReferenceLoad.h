#pragma once

#include <QString>

// The reference tables of an office (docs/reference-files.md): its budget
// accounts, business types, streets, duty rates, billboard rates and weights,
// the billboards' dismantling classes and groundwater tiers, components and
// classes, loaded from a reference file. The program carries a starter set that a new database receives; an
// office replaces any of its sections with its own file
// (`tavelka --load-reference <file>`).

// The starter set compiled into the program (a resource path).
QString StarterReferenceFile();

// Reads the file, checks it whole, against itself and against what the
// database keeps, and replaces every row of each table the file holds a
// section of with the section's rows, in one transaction on conn_record with
// one audit row; tables without a section stay as they are. Refused: a file
// that would drop an account still used by a return, a payment order or a
// receipt, or a business type still used by a taxpayer (each such code is
// named), or that would leave a business type whose account is gone.
// Returns the refusal, one "file:line: reason" per problem (`shownName`, or
// the path, naming the file), or an empty text when the file was loaded;
// then `loaded` (when given) says what: "tblrek 3 baris, tabbdu 2 baris".
// Nothing of a refused file is loaded. Throws DbError on a database fault,
// which leaves the tables as they were too.
QString LoadReferenceFile(const QString &path, const QString &shownName = {}, QString *loaded = nullptr);

// Gives a new database the starter set. A database is new while every table
// of the set is empty: an office's own rows are never replaced this way, and
// a database whose load failed receives the set at the next attempt. True
// when it was installed. Throws DbError.
bool InstallStarterReferenceIfNew();
