#pragma once

#include <QString>

// The reference tables of an office, its budget accounts ("tblrek") and
// business types ("tabbdu"), loaded from a reference file
// (docs/reference-files.md). The program carries a starter set that a new
// database receives; an office replaces it with its own file
// (`tavelka --load-reference <file>`).

// The starter set compiled into the program (a resource path).
QString StarterReferenceFile();

// Reads the file, checks it whole and replaces every row of its tables with
// the file's rows, in one transaction on conn_record with one audit row.
// Returns the refusal, one "file:line: reason" per problem (`shownName`, or
// the path, naming the file), or an empty text when the file was loaded;
// nothing of a refused file is loaded. Throws DbError on a database fault,
// which leaves the tables as they were too.
QString LoadReferenceFile(const QString &path, const QString &shownName = {});

// Gives a new database the starter set. A database is new while both its
// account and its business-type tables are empty: an office's own rows are
// never replaced this way, and a database whose load failed receives the set
// at the next attempt. True when it was installed. Throws DbError.
bool InstallStarterReferenceIfNew();
