/*
 * The data module owns the shared queries as its children, each given a name so query() can find
 * it. It registers itself in a function-local static that instance() returns. A destructor clears
 * that pointer only while this module is still the current one.
 */
#include "services/udatamodul.h"

using platform::db::Connection;
using platform::db::Query;

namespace {
Tdm *&current()
{
    static Tdm *module = nullptr;
    return module;
}
} // namespace

Tdm::Tdm(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm"));
    cektime = make("cektime");
    ZQHistoryentri = make("ZQHistoryentri");
    // Only zqoperator uses the login connection. Every other query takes make's default, the
    // record connection.
    zqoperator = make("zqoperator", Connection::Login);
    Qpendaftaranview = make("Qpendaftaranview");
    ZQpendataan = make("ZQpendataan");
    ZQpendataanview = make("ZQpendataanview");
    Qpenetapanview = make("Qpenetapanview");
    ZQpenyetoran = make("ZQpenyetoran");
    ZQpenyetoranreklame = make("ZQpenyetoranreklame");
    ZQtemporary = make("ZQtemporary");
    ZQsalinspt = make("ZQsalinspt");
    ZQkeringananpajak = make("ZQkeringananpajak");
    // A Tdm constructed later replaces an earlier one as the current module.
    current() = this;
}

Tdm::~Tdm()
{
    if (current() == this)
        current() = nullptr;
}

Tdm *Tdm::instance() { return current(); }

Query *Tdm::make(const char *name, const char *connection)
{
    auto *q = new Query(QString::fromLatin1(connection), this);
    q->setObjectName(QString::fromLatin1(name));
    return q;
}

Query *Tdm::query(const QString &name) const { return findChild<Query *>(name, Qt::FindDirectChildrenOnly); }
