#pragma once

#include "support/Fixtures.h"

#include "platform/db/Query.h"

namespace testsupport {

// A fresh database with three districts (3 Tengah, 1 Utara, 2 Selatan, stored
// in that order) and the dataset `q` open on them ordered by code: what the
// tests of the controls that show a dataset look at.
class DistrictsDataset : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const auto &[kec, name] : {std::pair{3, "Tengah"}, std::pair{1, "Utara"}, std::pair{2, "Selatan"}})
            exec(QStringLiteral("insert into \"tabkec\" (KEC, NMKEC) values (:p0, :p1)"),
                 {kec, QString::fromLatin1(name)});
        q.setSql(QStringLiteral("select * from \"tabkec\" order by KEC"));
        q.open();
    }
    platform::db::Query q;
};

} // namespace testsupport
