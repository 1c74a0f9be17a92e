#pragma once

#include "platform/db/Query.h"

#include <QObject>

// The data module: the queries that several windows share (a window that
// reopens one changes what every other window bound to it shows).
class Tdm : public QObject {
    Q_OBJECT
public:
    explicit Tdm(QObject *parent = nullptr);
    ~Tdm() override;
    static Tdm *instance();

    // Server clock and audit insert.
    platform::db::Query *cektime;
    platform::db::Query *ZQHistoryentri;
    // Operator found by the login (on ZConnection1).
    platform::db::Query *zqoperator;
    // Taxpayer search result, return being entered, return search result,
    // assessment search result, return being paid, and the other shared buffers.
    platform::db::Query *Qpendaftaranview;
    platform::db::Query *ZQpendataan;
    platform::db::Query *ZQpendataanview;
    platform::db::Query *Qpenetapanview;
    platform::db::Query *ZQpenyetoran;
    platform::db::Query *ZQpenyetoranreklame;
    platform::db::Query *ZQtemporary;
    platform::db::Query *ZQsalinspt;
    platform::db::Query *ZQkeringananpajak;

    // A shared query by its name (nullptr when there is none).
    platform::db::Query *query(const QString &name) const;

private:
    platform::db::Query *make(const char *name, const char *connection = platform::db::Connection::Record);
};

// The data module of the running program.
inline Tdm *dm() { return Tdm::instance(); }
