/*
 * Prints a list of issued letters of one tax kind for a tax year and an issue date, through a
 * template that reads the shell's two report queries. The window fills its tax-kind combo once, on
 * first show, from the "tblrek" accounts. Printing then reads the issue filter from the print-date
 * parts, finds the return table of the chosen kind and builds one bound query, selecting from the
 * overpayment table instead when the setup asks for it. The four window classes at the end differ
 * only in their setup: letter number column, date suffix, template and captions.
 */
#include "followup/LetterListWindow.h"

#include "followup/rules/LetterRules.h"
#include "platform/db/BoundStatement.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Fields.h"
#include "platform/ui/LookupCombo.h"
#include "platform/ui/Messages.h"
#include "returns/ReturnControls.h"
#include "rules/Dates.h"
#include "rules/TaxKinds.h"
#include "services/HeaderRow.h"
#include "services/ReportHost.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::db::BoundStatement;
using platform::ui::Messages;
using platform::ui::named;

namespace followup {

LetterListWindow::LetterListWindow(const LetterListSetup &setup, QWidget *parent)
    : WorkWindow(QString::fromLatin1(setup.name), platform::ui::WindowKind::Report, parent), m_setup(setup)
{
    setWindowTitle(setup.caption);
    zrefrekening = named<platform::db::Query>(this, "zrefrekening");
    auto *group = platform::ui::namedGroup(nullptr, "GroupBox1", QStringLiteral("Buku kas Umum"));
    cbrekening = named<platform::ui::LookupCombo>(nullptr, "cbrekening");
    datetahun = returns::PeriodPicker("datetahun", "yyyy");
    datecetak = named<platform::ui::DateBox>(nullptr, "datecetak");
    Edit1 = platform::ui::namedEdit(nullptr, "Edit1");
    Edit2 = platform::ui::namedEdit(nullptr, "Edit2");
    Edit3 = platform::ui::namedEdit(nullptr, "Edit3");
    auto *boxes = new QHBoxLayout;
    // Named in messages as the hint under them reads (THN, BLN, TGL).
    const std::pair<QLineEdit *, const char *> parts[] = {
        {Edit1, "THN Cetak"}, {Edit2, "BLN Cetak"}, {Edit3, "TGL Cetak"}};
    // Each part box takes two digits and carries its caption, which ReadIssueFilter's refusal
    // messages can use.
    for (const auto &[box, caption] : parts) {
        digitsOnly(box, 2);
        platform::ui::setFieldCaption(box, QString::fromLatin1(caption));
        box->setMaximumWidth(48);
        boxes->addWidget(box);
    }
    boxes->addStretch();
    Label6 = named<QLabel>(nullptr, "Label6");
    Label6->setText(QStringLiteral("THN:99            BLN:12        TGL:30      "));
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", QStringLiteral("&Cetak"));
    auto *form = new QFormLayout(group);
    form->addRow(QStringLiteral("Rekening"), cbrekening);
    form->addRow(setup.yearCaption, datetahun);
    form->addRow(QStringLiteral("Tanggal Cetak"), datecetak);
    form->addRow(QString(), boxes);
    form->addRow(QString(), Label6);
    form->addRow(platform::ui::buttonRow({cxButton1}));
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addStretch();
    setMinimumWidth(420);
    connect(cxButton1, &QPushButton::clicked, this, &LetterListWindow::cetak);
}

void LetterListWindow::showEvent(QShowEvent *event)
{
    WorkWindow::showEvent(event);
    // The account list is loaded on the first show only; later shows keep the clerk's choices.
    if (m_started)
        return;
    m_started = true;
    // Only accounts with JEN 0, a non-zero AYT, PJK other than 4 and PAD other than 2 are offered,
    // ordered by AYT first.
    zrefrekening->setSql(QStringLiteral("SELECT PEND, PAD, PJK, AYT, JEN, NMREK FROM \"tblrek\" WHERE JEN = 0 AND "
                                        "AYT <> 0 AND PJK <> 4 AND PAD <> 2 ORDER BY AYT, PEND, PAD, PJK"));
    zrefrekening->open();
    cbrekening->setQuery(zrefrekening, QStringLiteral("NMREK"), QStringLiteral("AYT"));
    // Both the tax year and the print date start as the server's today.
    const QDate today = ServerNow().date();
    datetahun->setDate(today);
    datecetak->setDate(today);
}

QString LetterListWindow::chosenKind() const
{
    // With no choice in the combo, the first listed account's AYT is used; with no accounts at
    // all, the kind is empty and cetak stops as having no return table.
    if (cbrekening->hasChoice())
        return platform::db::displayText(cbrekening->chosenCode());
    return zrefrekening->isEmpty() ? QString()
                                   : platform::db::displayText(zrefrekening->valueAt(0, QStringLiteral("AYT")));
}

void LetterListWindow::cetak()
{
    QDate issued;
    if (!datecetak->readDate(&issued)) {
        Messages::warning(QStringLiteral("Tanggal Cetak tidak valid...!!!"));
        platform::ui::focusField(datecetak);
        return;
    }
    QString refusal;
    // Gives no filter when the parts are invalid, and then fills refusal with the message to show.
    const std::optional<IssueFilter> issue =
        ReadIssueFilter(issued, Edit1->text(), Edit2->text(), Edit3->text(), &refusal);
    if (!issue) {
        Messages::show(refusal);
        return;
    }
    const QString ayt = chosenKind();
    const QString table = ReturnTableOfTaxKind(ayt);
    if (table.isEmpty()) {
        Messages::show(QStringLiteral("Jenis pajak ini tidak mempunyai tabel SPT...!!!"));
        return;
    }
    const bool overpayments = m_setup.source == LetterSource::Overpayments;
    const QString from = overpayments ? QStringLiteral("reflebihbayar") : table;
    const QString prefix = overpayments ? QStringLiteral("REFLEBIHBAYAR_") : QString();
    // The column prefix, e.g. for the overpayment list "reflebihbayar".REFLEBIHBAYAR_, so year
    // suffix "LB" filters on "reflebihbayar".REFLEBIHBAYAR_THLB.
    const QString t = QStringLiteral("\"%1\".%2").arg(from, prefix);
    const QString &s = m_setup.dateSuffix;

    BoundStatement rows;
    // Each rows.add binds a value and puts its marker in the text, so filters added later keep
    // their own order of parameters.
    rows.sql = QStringLiteral("SELECT \"wpr\".*, \"%1\".* FROM \"wpr\" INNER JOIN \"%1\" ON %2NOPOK = \"wpr\".NOPOK "
                              "WHERE %2TH%3 = %4")
                   .arg(from, t, s, rows.add(issue->year));
    if (issue->month)
        rows.sql += QStringLiteral(" AND %1BL%2 = %3").arg(t, s, rows.add(*issue->month));
    if (issue->day)
        rows.sql += QStringLiteral(" AND %1HR%2 = %3").arg(t, s, rows.add(*issue->day));
    // Without a list tax year the query still runs but gives no rows.
    if (const std::optional<int> taxYear = ListTaxYear(datetahun->date().year()))
        rows.sql += QStringLiteral(" AND %1THP = %2").arg(t, rows.add(*taxYear));
    else
        rows.sql += QStringLiteral(" AND 1 = 0");
    // The overpayment table is shared by tax kinds, so it is limited to the chosen AYT; return
    // tables already hold one kind.
    if (overpayments)
        rows.sql += QStringLiteral(" AND %1AYT = %2").arg(t, rows.add(ayt.toInt()));
    // "+ 0" reads a stray text kept in the number column as 0, so it is left out.
    rows.sql += QStringLiteral(" AND %1%2 + 0 > 0 ORDER BY %1%2").arg(t, m_setup.number);

    ShellHost *main = ShellHost::instance();
    if (!main)
        return;
    main->ZQreport->close();
    rows.applyTo(*main->ZQreport);
    main->ZQreport->open();
    // Only setups with emptyIsNotFound refuse an empty list; the others print the template with no
    // rows.
    if (m_setup.emptyIsNotFound && main->ZQreport->isEmpty()) {
        Messages::show(QStringLiteral("Tidak ada data ditemukan...!!!"));
        return;
    }
    // The header month is the print date's month when valid, otherwise the filter's month, or 0
    // when neither exists.
    const int month = issued.isValid() ? issued.month() : issue->month.value_or(0);
    const BoundStatement header =
        HeaderRow({QStringLiteral("bulanini"), QStringLiteral("bulanstr"), QStringLiteral("judul"),
                   QStringLiteral("sd_bulanini")},
                  {QString(), MonthName(month), TaxKindTitle(ayt), QString()}, QStringLiteral("variable"));
    main->ZQvreport->close();
    header.applyTo(*main->ZQvreport);
    main->ZQvreport->open();
    // Both report queries are open before the template prints.
    PrintTemplate(m_setup.templateName);
}

} // namespace followup

namespace {

// Text arguments become QStrings; name stays a pointer to the literal it is given.
followup::LetterListSetup listSetup(const char *name, const char *caption, const char *yearCaption,
                                    const char *templateName, const char *number, const char *dateSuffix)
{
    followup::LetterListSetup s;
    s.name = name;
    s.caption = QString::fromUtf8(caption);
    s.yearCaption = QString::fromUtf8(yearCaption);
    s.templateName = QString::fromUtf8(templateName);
    s.number = QString::fromLatin1(number);
    s.dateSuffix = QString::fromLatin1(dateSuffix);
    return s;
}

} // namespace

TcetakSKPDKB::TcetakSKPDKB(QWidget *parent)
    : LetterListWindow(
          listSetup("cetakSKPDKB", "Form Cetak Daftar SKPDKB", "Masa Pajak", "daftar skpdkb.fr3", "NOKB", "KB"), parent)
{}

TFormcetakdaftarAngsuran::TFormcetakdaftarAngsuran(QWidget *parent)
    : LetterListWindow(listSetup("FormcetakdaftarAngsuran", "Form Cetak Daftar Angsuran", "Masa Pajak",
                                 "daftar angsuran.fr3", "NOANG", "ANG"),
                       parent)
{}

TcetakSKPDLB::TcetakSKPDLB(QWidget *parent)
    : LetterListWindow(
          [] {
              followup::LetterListSetup s = listSetup("cetakSKPDLB", "Form Cetak Daftar SKPDLB", "Tahun Pajak",
                                                      "daftar skpdlb.fr3", "NOLB", "LB");
              // Lists from "reflebihbayar" instead of the kind's return table.
              s.source = followup::LetterSource::Overpayments;
              return s;
          }(),
          parent)
{}

TcetakSKPDNihil::TcetakSKPDNihil(QWidget *parent)
    : LetterListWindow(
          [] {
              followup::LetterListSetup s = listSetup("cetakSKPDNihil", "Form Cetak Daftar SKPD Nihil", "Tahun Pajak",
                                                      "daftar skpdnihil.fr3", "NONI", "NI");
              // Only this list tells the clerk when nothing was found.
              s.emptyIsNotFound = true;
              return s;
          }(),
          parent)
{}
