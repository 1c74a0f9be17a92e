/*
 * Sets up the shared correction grid for ordinary returns. It offers the deletion button and three
 * named buttons, each running one correction after the same question. The button states come from
 * NOSKP, NOSSP and whether the return's own receipts are booked.
 */
#include "corrections/Uadminpenghapusangrid.h"

#include "corrections/rules/CorrectionRules.h"
#include "platform/db/Query.h"

#include <QPushButton>

namespace {
const QString Question = QStringLiteral("APAKAH DATA AKAN Di HAPUS ?");
}

Tfadminpenghapusangrid::Tfadminpenghapusangrid(QWidget *parent)
    : CorrectionGrid(QStringLiteral("fadminpenghapusangrid"), QStringLiteral("&Hapus Pendataan"), parent)
{
    cxButton4->setText(QStringLiteral("Hapus Ketetapan"));
    cxButton5->setText(QStringLiteral("Hapus SSPD"));
    cxButton6->setText(QStringLiteral("Hapus Setoran Bank"));
    connect(cxButton1, &QPushButton::clicked, this, [this] { correct({Question}, corrections::DeleteReturnRow); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { correct({Question}, corrections::CancelAssessment); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { correct({Question}, corrections::ReverseOrder); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { correct({Question}, corrections::ReverseReceipts); });
    updateButtons();
}

void Tfadminpenghapusangrid::updateButtons()
{
    corrections::CorrectionButtons states;
    // Only the booked flag of OwnPaymentRows is used here; whether an order exists is read from
    // NOSSP instead. For example, NOSSP "0" disables both reversals even when receipts exist.
    if (const std::optional<ReturnKey> key = focusedKey(false)) {
        const bool booked = corrections::OwnPaymentRows(*key, *m_found).booked;
        states = corrections::ReturnCorrectionButtons(m_found->value(QStringLiteral("NOSKP")),
                                                      m_found->value(QStringLiteral("NOSSP")), booked);
    }
    cxButton4->setEnabled(states.assessment);
    cxButton5->setEnabled(states.order);
    cxButton6->setEnabled(states.receipts);
}
