#pragma once

#include "followup/InstalmentOperations.h"
#include "followup/LetterWindow.h"

class QTableWidget;

// "Entry Data Angsuran V2": the instalment decision on a return row that
// carries an underpayment assessment (hotel, restaurant, entertainment,
// parking). "&Hitung" counts the extra interest, "<<  &Hitung Angsuran" the
// schedule, which stays pending in the window until "&Simpan" stores it with
// the decision in one transaction. A stored schedule is replaced only when
// nothing of it is paid and the clerk agreed at the load; its decision keeps
// its number. The two letters print the stored decision.
class TFormPenetapanAngsuranv2 : public followup::LetterWindow {
    Q_OBJECT
public:
    explicit TFormPenetapanAngsuranv2(QWidget *parent = nullptr);

    void hitung();
    void hitungAngsuran();
    void cetakKetetapan();
    void cetakPerjanjian();

protected:
    bool loaded() override;
    bool save() override;
    void showAccount() override;

private:
    assessments::DocumentNumbering numbering() const;
    void showSchedule(const QVector<followup::Instalment> &rows, const Money &assessed);
    void showStoredSchedule();
    void setPending(bool pending);
    void print(bool decisionOnly, const QString &templateName);

    bool m_loaded = false;
    QString m_blocked; // why no schedule may be computed over the stored one
    QVector<followup::Instalment> m_pending;
    QVariantMap m_account;
    Money m_assessed;
    int m_count = 0;
    QDate m_requested, m_decided;
    platform::db::Query *ZQpenetapanangsuran;
    QLabel *lblnpwpd, *sumRPANG, *sumRPBUNGA;
    QLineEdit *NOKB, *edtnoang, *cxCurrencyEdit1;
    platform::ui::DateBox *dateentryskpdkb, *datebatasskpdkb, *cxDateEdit1, *cxDatepengajuanPermohonan,
        *cxDatetglbtsskpd;
    platform::ui::AmountEdit *RPKB, *cxCurrencyEdit3, *cxCurrencyEdit2;
    QDateEdit *datekbawal, *datekbakhir;
    QPushButton *bthitung, *bthitungangsuran, *btcetakketetapan, *btcetakperjanjian;
    QTableWidget *cxGrid1;
};
