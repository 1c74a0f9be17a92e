/*
 * Runs the instalment decision for one return row that carries an underpayment assessment: it
 * shows the row and any instalments already stored in "angsur", computes extra interest and a new
 * schedule, and hands the pending schedule to followup::SaveInstalmentDecision on save. loaded()
 * uses ReadScheduleState to decide whether a new schedule may be computed over the stored one and
 * keeps the reason for refusal in m_blocked, which hitungAngsuran checks before anything else. A
 * computed schedule lives only in m_pending until save; setPending switches the save button
 * between "&Baru" and "&Simpan" and opens or closes the window to match. The two print buttons
 * join the taxpayer, the return row and its instalments into one query for a letter template.
 */
#include "followup/FormPenetapanAngsuranv2.h"

#include "payments/rules/LatePayment.h"
#include "platform/db/Query.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnWindow.h"
#include "rules/Dates.h"
#include "rules/RegisterRules.h"
#include "rules/TaxKinds.h"
#include "services/HeaderRow.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using followup::Instalment;
using platform::db::BoundStatement;
using platform::db::Query;
using platform::ui::Messages;
using platform::ui::named;
using platform::ui::namedButton;
using platform::ui::namedEdit;

namespace {

// The return tables this window searches; print refuses any table outside this list because the
// table name is spliced into its SQL text rather than bound.
const QStringList Tables{QStringLiteral("sptht"), QStringLiteral("sptrm"), QStringLiteral("spthi"),
                         QStringLiteral("sptpk")};

// An empty count box; a filled one that holds no count is refused naming the box.
const QString CountMissing = QStringLiteral("harus Diisi...");
// Shown by hitungAngsuran when the first due date box is empty.
const QString FirstDueMissing = QStringLiteral("Tanggal Batas Belum Ditetapkan...");
// Shown by hitungAngsuran when the request letter date box is empty.
const QString RequestMissing = QStringLiteral("Tanggal Surat Pengajuan Permohonan Belum Ditetapkan...");
// Set as the block reason both when the clerk declines to replace a stored schedule at load and
// after a successful save.
const QString ScheduleKept = QStringLiteral("Perhitungan angsuran sebelumnya tetap dipakai...!!!");

// Configures the shared letter window with this window's name, title and tables; a row that is not
// found is reported with NoUnderpayment.
followup::LetterWindowSetup setup()
{
    followup::LetterWindowSetup s("FormPenetapanAngsuranv2", QStringLiteral("Entry Data Angsuran V2"), Tables);
    s.tableLabel = "namatabel";
    s.notFound = followup::NoUnderpayment;
    s.notFoundInStatus = true;
    s.assessedOnly = true;
    return s;
}

} // namespace

TFormPenetapanAngsuranv2::TFormPenetapanAngsuranv2(QWidget *parent) : LetterWindow(setup(), parent)
{
    ZQpenetapanangsuran = named<Query>(this, "ZQpenetapanangsuran");
    letterGroup->setTitle(QStringLiteral("Data Perhitungan "));
    lblnpwpd = named<QLabel>(nullptr, "lblnpwpd");
    NOKB = namedEdit(nullptr, "NOKB", true);
    dateentryskpdkb = dateBox("dateentryskpdkb");
    datebatasskpdkb = dateBox("datebatasskpdkb");
    // Both assessment dates come from the loaded row and are only shown, never typed.
    for (platform::ui::DateBox *box : {dateentryskpdkb, datebatasskpdkb})
        box->setReadOnly(true);
    RPKB = amountEdit("RPKB", QStringLiteral("Total SKPDKB"), true);
    bthitung = namedButton(nullptr, "bthitung", QStringLiteral("&Hitung"));
    cxCurrencyEdit3 = amountEdit("cxCurrencyEdit3", QStringLiteral("Bunga Tambahan"), true);
    cxCurrencyEdit2 = amountEdit("cxCurrencyEdit2", QStringLiteral("Total Pokok Angsur"), true);
    datekbawal = monthPicker("datekbawal");
    datekbakhir = monthPicker("datekbakhir");
    cxDateEdit1 = dateBox("cxDateEdit1");
    cxDateEdit1->setCaption(QStringLiteral("Tanggal Entry "));
    edtnoang = namedEdit(nullptr, "edtnoang");
    // The decision number box takes digits only, with 9 passed to digitsOnly.
    digitsOnly(edtnoang, 9);
    cxDatepengajuanPermohonan = dateBox("cxDatepengajuanPermohonan");
    cxDatepengajuanPermohonan->setCaption(QStringLiteral("Tanggal Surat Pengajuan Permohonan "));
    cxDatetglbtsskpd = dateBox("cxDatetglbtsskpd");
    cxDatetglbtsskpd->setCaption(QStringLiteral("Tanggal Batas "));
    cxCurrencyEdit1 = namedEdit(nullptr, "cxCurrencyEdit1");
    // The caption is set so that the count refusal in hitungAngsuran can name this box through
    // fieldCaption.
    platform::ui::setFieldCaption(cxCurrencyEdit1, followup::InstalmentCountCaption);
    bthitungangsuran = namedButton(nullptr, "bthitungangsuran", QStringLiteral("<<  &Hitung Angsuran"));

    auto *assessed = new QHBoxLayout;
    assessed->addWidget(RPKB);
    assessed->addWidget(bthitung);
    // The assessment on the left, the clerk's decision on the right.
    auto *left = new QFormLayout;
    left->addRow(QStringLiteral("NPWPD"), lblnpwpd);
    left->addRow(QStringLiteral("No. SKPDKB"), NOKB);
    left->addRow(QStringLiteral("Tanggal SKPDKB"), dateentryskpdkb);
    left->addRow(QStringLiteral("Tgl Batas SKPDKB"), datebatasskpdkb);
    left->addRow(QStringLiteral("Total SKPDKB"), assessed);
    left->addRow(QStringLiteral("Bunga Tambahan"), cxCurrencyEdit3);
    left->addRow(QStringLiteral("Total Pokok Angsur"), cxCurrencyEdit2);
    left->addRow(QStringLiteral("Masa Pajak Awal"), datekbawal);
    left->addRow(QStringLiteral("Masa Pajak Akhir"), datekbakhir);
    auto *right = new QFormLayout;
    right->addRow(QStringLiteral("Tanggal Entry "), cxDateEdit1);
    right->addRow(QStringLiteral("Nomor Angsuran"), edtnoang);
    right->addRow(QStringLiteral("Tanggal Surat Pengajuan Permohonan "), cxDatepengajuanPermohonan);
    right->addRow(QStringLiteral("Tanggal Batas "), cxDatetglbtsskpd);
    right->addRow(QStringLiteral("Diangsur  "), cxCurrencyEdit1);
    right->addRow(platform::ui::buttonRow({bthitungangsuran}));
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(24);
    columns->addLayout(right);
    letterForm->addRow(columns);

    cxGrid1 = named<QTableWidget>(nullptr, "cxGrid1");
    // Seven columns in the order showSchedule fills them: number, due year, due month, due day,
    // assessed amount, interest, principal.
    cxGrid1->setColumnCount(7);
    cxGrid1->setHorizontalHeaderLabels({QStringLiteral("Angs. ke"), QStringLiteral("Thn Batas SKP"),
                                        QStringLiteral("BLBSKP"), QStringLiteral("HRBSKP"), QStringLiteral("RPSKP"),
                                        QStringLiteral("BUNGA"), QStringLiteral("Angsuran")});
    // The grid only displays a schedule; edits go through the boxes and the Hitung buttons.
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setMinimumHeight(120);
    sumRPBUNGA = named<QLabel>(nullptr, "sumRPBUNGA");
    sumRPANG = named<QLabel>(nullptr, "sumRPANG");
    auto *sums = new QHBoxLayout;
    sums->addStretch();
    sums->addWidget(sumRPBUNGA);
    sums->addSpacing(40);
    sums->addWidget(sumRPANG);
    letterForm->addRow(cxGrid1);
    letterForm->addRow(sums);

    // The save button starts as "&Baru" and reads "&Simpan" only while a computed schedule is
    // pending.
    btsimpan->setText(QStringLiteral("&Baru"));
    btcetakketetapan = namedButton(nullptr, "btcetakketetapan", QStringLiteral("&Cetak Ketetapan Angsuran"));
    btcetakperjanjian = namedButton(nullptr, "btcetakperjanjian", QStringLiteral("&Cetak Perjanjian Angsuran"));
    bottomBar->insertWidget(2, btcetakketetapan);
    bottomBar->insertWidget(3, btcetakperjanjian);

    connect(bthitung, &QPushButton::clicked, this, &TFormPenetapanAngsuranv2::hitung);
    connect(bthitungangsuran, &QPushButton::clicked, this, &TFormPenetapanAngsuranv2::hitungAngsuran);
    connect(btcetakketetapan, &QPushButton::clicked, this, &TFormPenetapanAngsuranv2::cetakKetetapan);
    connect(btcetakperjanjian, &QPushButton::clicked, this, &TFormPenetapanAngsuranv2::cetakPerjanjian);
}

// NOANG is numbered within the current table per THP of the loaded row; the same numbering serves
// both showNumber at load and numberAtSave at save.
assessments::DocumentNumbering TFormPenetapanAngsuranv2::numbering() const
{
    return {table(), QStringLiteral("NOANG"), QStringLiteral("THP"), key().row.thp, {}};
}

// Clears m_account before looking up, so an account from a previous taxpayer never lingers. With
// no account the labels are emptied and the map stays empty; otherwise the five account columns
// are kept for save, which writes them into every instalment row, and for print, which takes the
// letter title from AYT.
void TFormPenetapanAngsuranv2::showAccount()
{
    Query account;
    FindTaxAccount(account, *taxpayer());
    m_account.clear();
    if (account.isEmpty()) {
        setAccount(QString(), QString());
        return;
    }
    setAccount(account.asString(QStringLiteral("NMREK")), account.asString(QStringLiteral("rekening")));
    for (const char *part : {"PEND", "PAD", "PJK", "AYT", "JEN"})
        m_account.insert(QString::fromLatin1(part), account.value(QString::fromLatin1(part)));
}

// Leaving the pending state drops the computed schedule, so a later save with nothing pending does
// nothing.
void TFormPenetapanAngsuranv2::setPending(bool pending)
{
    if (!pending)
        m_pending.clear();
    btsimpan->setText(pending ? QStringLiteral("&Simpan") : QStringLiteral("&Baru"));
    setOpen(pending);
}

// Fills the boxes from the row and then decides, from the stored schedule of the same
// NOPOK/THP/BLP, whether a new schedule may be computed. It always returns false.
bool TFormPenetapanAngsuranv2::loaded()
{
    ShowStatus(QString());
    const Query &r = *row();
    auto v = [&r](const char *field) { return r.value(QString::fromLatin1(field)); };
    auto text = [&r](const char *field) { return r.asString(QString::fromLatin1(field)); };
    // m_loaded gates hitung and hitungAngsuran, which do nothing before a row has been loaded.
    m_loaded = true;
    // Any schedule computed for the previously loaded row is dropped.
    m_pending.clear();
    btsimpan->setText(QStringLiteral("&Baru"));
    const Query &t = *taxpayer();
    if (t.isEmpty()) {
        lblnpwpd->clear();
        m_account.clear();
    } else {
        auto tt = [&t](const char *field) { return platform::db::displayText(t.value(QString::fromLatin1(field))); };
        lblnpwpd->setText(
            registerrules::RegistrationIdentifier(tt("PR"), tt("GOL"), tt("NOPOK"), tt("BKEC"), tt("BKEL")));
    }
    // The start month is read with 1 and the end month with the searched month as the second
    // argument to monthOfThisYear.
    datekbawal->setDate(monthOfThisYear(v("SPT_BULANKBAWAL"), 1));
    datekbakhir->setDate(monthOfThisYear(v("SPT_BULANKBAKHIR"), datebulan->date().month()));
    showDate(dateentryskpdkb, v("THKB"), v("BLKB"), v("HRKB"));
    showDate(datebatasskpdkb, v("THBKB"), v("BLBKB"), v("HRBKB"));
    showDate(cxDateEdit1, v("THANG"), v("BLANG"), v("HRANG"));
    NOKB->setText(platform::db::displayText(v("NOKB")));
    // Kept as Money for hitung and showSchedule; the box shows the same value.
    m_assessed = r.asMoney(QStringLiteral("RPKB"));
    showAmount(RPKB, v("RPKB"));
    showAmount(cxCurrencyEdit3, v("SPTANG_BNGTMBHN"));
    showAmount(cxCurrencyEdit2, v("SPTANG_TOTTMBHN"));
    cxCurrencyEdit1->setText(text("SPT_JMLANGSUR"));
    showNumber(edtnoang, v("NOANG"), numbering());

    // Read without a lock and only to guide the clerk; save reads it again under lock and repeats
    // the same checks. Cases in order: no stored rows means a fresh entry; stored rows while this
    // row has no NOANG means another tax's return owns them; otherwise a locked state or the
    // clerk's refusal blocks recomputing.
    const followup::ScheduleState state = followup::ReadScheduleState(key().row.nopok, key().row.thp, key().row.blp);
    showStoredSchedule();
    // Cleared before the cases so that a block reason from the previously loaded row does not
    // carry over.
    m_blocked.clear();
    if (state.rows == 0) {
        // A new decision defaults its entry date to today.
        cxDateEdit1->setDate(today());
    } else if (r.asInteger(QStringLiteral("NOANG")) <= 0) {
        // The period's schedule was decided on another tax's return.
        m_blocked = followup::ScheduleOfAnotherTax;
        Messages::show(m_blocked);
    } else if (state.locked()) {
        m_blocked = followup::SchedulePaidRefusal(state.paid);
        Messages::show(m_blocked);
    } else if (Messages::ask(QStringLiteral("APAKAH DATA AKAN DIUBAH(Hapus Perhitungan sebelumnya..)   ???"))) {
        // The old schedule gives way at the save, in the save's transaction.
        cxDateEdit1->setDate(today());
    } else {
        // The clerk kept the old schedule; hitungAngsuran will show this message instead of
        // computing.
        m_blocked = ScheduleKept;
    }
    return false;
}

// Extra interest is counted over the months between the assessment's due date and the server's
// current date. The total principal is the assessment plus that interest, so with no late months
// the total equals the assessment plus whatever ExtraInterest returns for zero.
void TFormPenetapanAngsuranv2::hitung()
{
    if (!m_loaded || !key().row.nopok)
        return;
    QDate due;
    // An unreadable due date is passed on as an invalid QDate.
    if (!datebatasskpdkb->readDate(&due))
        due = QDate();
    const int months = CountLateMonths(due, ServerNow().date());
    const Money extra = followup::ExtraInterest(m_assessed, months);
    cxCurrencyEdit3->setAmount(extra);
    cxCurrencyEdit2->setAmount(m_assessed + extra);
}

// The checks run in order: a row is loaded, no block reason, a valid count, three readable dates,
// a first due date and a request date present. The count, request date and entry date are then
// kept in members, because save uses these rather than the boxes.
void TFormPenetapanAngsuranv2::hitungAngsuran()
{
    if (!m_loaded || !key().row.nopok)
        return;
    if (!m_blocked.isEmpty()) {
        Messages::show(m_blocked);
        return;
    }
    const QString typedCount = cxCurrencyEdit1->text();
    const std::optional<int> count = followup::InstalmentCount(typedCount);
    if (!count) {
        // An empty box gets CountMissing; text that holds no count gets a refusal naming the box's
        // caption.
        Messages::show(typedCount.trimmed().isEmpty()
                           ? CountMissing
                           : followup::InstalmentCountRefusal(platform::ui::fieldCaption(cxCurrencyEdit1)));
        platform::ui::focusField(cxCurrencyEdit1);
        return;
    }
    QDate firstDue, requested, decided;
    // Any box that readDate rejects stops the computation here.
    if (!readDate(cxDatetglbtsskpd, QStringLiteral("Tanggal Batas "), &firstDue) ||
        !readDate(cxDatepengajuanPermohonan, QStringLiteral("Tanggal Surat Pengajuan Permohonan "), &requested) ||
        !readDate(cxDateEdit1, QStringLiteral("Tanggal Entry "), &decided))
        return;
    if (!firstDue.isValid()) {
        Messages::show(FirstDueMissing);
        platform::ui::focusField(cxDatetglbtsskpd);
        return;
    }
    if (!requested.isValid()) {
        Messages::show(RequestMissing);
        platform::ui::focusField(cxDatepengajuanPermohonan);
        return;
    }
    // Only the entry date is optional; left empty it becomes today.
    if (!decided.isValid())
        decided = today();
    // With no total typed, hitung fills it first, so the schedule starts from the assessment plus
    // extra interest.
    if (cxCurrencyEdit2->text().trimmed().isEmpty())
        hitung();
    const std::optional<Money> total = amountTyped(cxCurrencyEdit2);
    QDate assessedDue;
    if (!datebatasskpdkb->readDate(&assessedDue))
        assessedDue = QDate();
    // A total that cannot be read becomes a zero Money.
    m_pending = followup::InstalmentSchedule({total.value_or(Money()), *count, firstDue, requested, assessedDue});
    m_count = *count;
    m_requested = requested;
    m_decided = decided;
    showSchedule(m_pending, m_assessed);
    // An empty schedule leaves the window in the "&Baru" state, so save has nothing to store.
    setPending(!m_pending.isEmpty());
}

// Fills the grid and the two sum labels from any schedule, pending or stored. Column 1 holds the
// due year less 2000, and column 4 repeats the same assessed amount on every row. The labels show
// the sum of interest and the sum of principal over all rows, or zero for an empty schedule.
void TFormPenetapanAngsuranv2::showSchedule(const QVector<Instalment> &rows, const Money &assessed)
{
    cxGrid1->setRowCount(int(rows.size()));
    Money principals, interests;
    auto cell = [this](int r, int c, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cxGrid1->setItem(r, c, item);
    };
    for (int i = 0; i < rows.size(); ++i) {
        const Instalment &row = rows[i];
        cell(i, 0, QString::number(row.number));
        cell(i, 1, QString::number(row.due.year() - 2000));
        cell(i, 2, QString::number(row.due.month()));
        cell(i, 3, QString::number(row.due.day()));
        cell(i, 4, assessed.toDisplay());
        cell(i, 5, row.interest.toDisplay());
        cell(i, 6, row.principal.toDisplay());
        principals += row.principal;
        interests += row.interest;
    }
    sumRPBUNGA->setText(interests.toDisplay());
    sumRPANG->setText(principals.toDisplay());
}

// Reloads the schedule stored for the loaded key, in KE order. The assessed amount shown is RPSKP
// of the last row read; save writes the same RPKB into every row of one schedule. With no stored
// rows the grid is emptied.
void TFormPenetapanAngsuranv2::showStoredSchedule()
{
    ZQpenetapanangsuran->close();
    BoundStatement(QStringLiteral("SELECT * FROM \"angsur\" WHERE NOPOK = :p0 AND THP = :p1 AND BLP = :p2 ORDER BY KE"),
                   {key().row.nopok, key().row.thp, key().row.blp})
        .applyTo(*ZQpenetapanangsuran);
    ZQpenetapanangsuran->open();
    QVector<Instalment> rows;
    Money assessed;
    for (ZQpenetapanangsuran->first(); !ZQpenetapanangsuran->eof(); ZQpenetapanangsuran->next()) {
        const Query &q = *ZQpenetapanangsuran;
        rows << Instalment{int(q.asInteger(QStringLiteral("KE"))), q.asMoney(QStringLiteral("RPANG")),
                           q.asMoney(QStringLiteral("RPBUNGA")),
                           DateFromParts(q.value(QStringLiteral("THBSKP")), q.value(QStringLiteral("BLBSKP")),
                                         q.value(QStringLiteral("HRBSKP")))};
        assessed = q.asMoney(QStringLiteral("RPSKP"));
    }
    showSchedule(rows, assessed);
}

// With nothing pending it only clears the status and returns false. The amounts are read again
// from the boxes, while the count and dates come from the values kept by hitungAngsuran. On a
// refusal the pending schedule stays, so the clerk can correct it and save again.
bool TFormPenetapanAngsuranv2::save()
{
    if (m_pending.isEmpty()) {
        ShowStatus(QString());
        return false;
    }
    followup::InstalmentDecision d;
    d.key = key();
    d.count = m_count;
    d.total = amountTyped(cxCurrencyEdit2).value_or(Money());
    d.extraInterest = amountTyped(cxCurrencyEdit3).value_or(Money());
    d.decided = m_decided;
    d.requested = m_requested;
    d.schedule = m_pending;
    d.account = m_account;
    d.number = numberAtSave(edtnoang, numbering(), QStringLiteral("NOANG"), QStringLiteral("Angsuran"));
    qint64 number = 0;
    const QString refusal = followup::SaveInstalmentDecision(d, &number);
    if (!refusal.isEmpty()) {
        Messages::show(refusal);
        return false;
    }
    // Shows the number the save actually stored, which may differ from the one typed.
    edtnoang->setText(QString::number(number));
    setPending(false);
    // The grid is reloaded from the database, so it shows what was written rather than the pending
    // copy.
    showStoredSchedule();
    // The stored schedule is the decision's own now; a new one needs a new load.
    m_blocked = ScheduleKept;
    return true;
}

// Prints nothing when the taxpayer number box does not hold a number or the table is not one of
// this window's. Only the table name is put into the text; every value is bound through rows.add.
// THP comes from the search year and BLP from the search month. The row must have no HRP and a
// nonzero THKB, that is, an assessment.
void TFormPenetapanAngsuranv2::print(bool decisionOnly, const QString &templateName)
{
    bool ok = false;
    const qint64 nopok = enopok->text().trimmed().toLongLong(&ok);
    if (!ok || !Tables.contains(table()))
        return;
    const QString t = QLatin1Char('"') + table() + QLatin1Char('"');
    BoundStatement rows;
    rows.sql =
        QStringLiteral(
            "SELECT w.PR, w.NOPOK, w.GOL, w.BNAMA, w.BAL, w.BKEC, w.BKEL, w.PNAMA, w.PAL, "
            "r.SPT_BULANKBAWAL, r.SPT_BULANKBAKHIR, r.SPT_JMLANGSUR, r.SPTANG_BNGTMBHN, r.SPTANG_TOTTMBHN, r.NOANG, "
            "r.PEND, r.PAD, r.PJK, r.AYT, r.JEN, r.THP, r.BLP, r.HRP, r.KE, r.THSANG1, r.BLSANG1, r.HRSANG1, "
            "r.THANG, r.BLANG, r.HRANG, r.THKB, r.BLKB, r.HRKB, r.AYKB, r.NOKB, r.BUKB, r.ADKB, r.RPKB, r.THBKB, "
            "r.BLBKB, r.HRBKB, a.KE AS ANGSURANKE, a.PJ, a.CARA, a.THSKP, a.BLSKP, a.HRSKP, a.NOSKP, a.THASKP, "
            "a.BLASKP, a.HRASKP, a.THBSKP, a.BLBSKP, a.HRBSKP, a.THTSKP, a.BLTSKP, a.HRTSKP, a.THESKP, a.BLESKP, "
            "a.HRESKP, a.RPANG, a.RPSET, a.RPSISA, a.RPDENDA, a.RPBUNGA, a.BLSET, a.THSET, a.HRSET, a.THESET, "
            "a.BLESET, a.HRESET, a.NOSET, a.OPER, a.TER, a.JAM "
            "FROM \"wpr\" w INNER JOIN %1 r ON r.NOPOK = w.NOPOK "
            "INNER JOIN \"angsur\" a ON a.NOPOK = r.NOPOK AND a.THP = r.THP AND a.BLP = r.BLP "
            "WHERE r.NOPOK = %2 AND r.THP = %3 AND r.BLP = %4 AND COALESCE(r.HRP, 0) = 0 AND COALESCE(r.THKB, 0) <> 0")
            .arg(t, rows.add(nopok), rows.add(PartsOfDate(datetahun->date()).year),
                 rows.add(datebulan->date().month()));
    // The decision letter also needs a stored NOANG and lists instalments by due date within KE;
    // the agreement takes every instalment in KE order.
    if (decisionOnly)
        rows.sql += QStringLiteral(" AND COALESCE(r.NOANG, 0) <> 0 ORDER BY a.KE, a.THBSKP, a.BLBSKP, a.HRBSKP");
    else
        rows.sql += QStringLiteral(" ORDER BY a.KE");
    QStringList fields{QStringLiteral("judul"), QStringLiteral("masaawal"), QStringLiteral("masaakhir"),
                       QStringLiteral("rak"),   QStringLiteral("nmrek"),    QStringLiteral("kdjalan")};
    // The month boxes supply both month names and, for the agreement only, two-digit month
    // numbers; kdjalan is always sent empty.
    QVariantList values{TaxKindTitle(m_account.value(QStringLiteral("AYT")).toString()),
                        MonthName(datekbawal->date().month()),
                        MonthName(datekbakhir->date().month()),
                        cxButtonEdit1->text(),
                        lblrekening->text(),
                        QString()};
    if (!decisionOnly) {
        fields << QStringLiteral("SPT_BULANKBAWAL") << QStringLiteral("SPT_BULANKBAKHIR");
        values << datekbawal->date().toString(QStringLiteral("MM"))
               << datekbakhir->date().toString(QStringLiteral("MM"));
    }
    followup::PrintLetter(rows, HeaderRow(fields, values), templateName);
}

// Decision letter: only rows with a stored decision number.
void TFormPenetapanAngsuranv2::cetakKetetapan() { print(true, QStringLiteral("angsuran new.fr3")); }

// Agreement letter: any stored instalments, with the two extra month fields.
void TFormPenetapanAngsuranv2::cetakPerjanjian() { print(false, QStringLiteral("perjanjian angsuran new_baru.fr3")); }
