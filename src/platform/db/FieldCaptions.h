#pragma once

#include <QStringList>

namespace platform::db {

class Query;

// The names of the dataset's fields as a grid's header shows them: as the
// embedded file names them, on either engine. The server folds a name it was
// not given in double quotes to lower case ("thset"); such a name is shown as
// the statement wrote its alias ("RPSet", "nmrekening"), else in upper case as
// the tables declare their unquoted columns ("THSET"). A name the statement
// or the schema writes in double quotes (the lower-case columns of newer
// tables) is shown as it is.
QStringList fieldCaptions(const Query &dataset);

} // namespace platform::db
