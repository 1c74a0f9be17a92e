/*
 * Adds a compute button to BillboardWindow and gates both computing and saving on an editing flag.
 * Save is enabled only while editing, and saving always recomputes first.
 */
#include "bank/BillboardEntryWindow.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QPushButton>

namespace bank {

// The window starts out not editing, so the save button is disabled until setEditing(true).
BillboardEntryWindow::BillboardEntryWindow(const QString &name, const QString &caption, const QString &groupTitle,
                                           const QString &printCaption, const QString &computeCaption)
    : BillboardWindow(name, caption, groupTitle, printCaption), m_binder(this)
{
    cxButton1 = platform::ui::namedButton(nullptr, "cxButton1", computeCaption);
    connect(cxButton1, &QPushButton::clicked, this, &BillboardEntryWindow::hitung);
    setEditing(false);
}

void BillboardEntryWindow::setEditing(bool editing)
{
    m_editing = editing;
    btsimpan->setEnabled(editing);
}

// compute(true) is used for the button. On success, focus moves to save as the next step.
void BillboardEntryWindow::hitung()
{
    if (!m_editing) {
        platform::ui::Messages::warning(refusal::NotEditing);
        return;
    }
    if (compute(true))
        btsimpan->setFocus();
}

void BillboardEntryWindow::simpan()
{
    if (!m_editing) {
        platform::ui::Messages::warning(refusal::NotEditing);
        return;
    }
    // Recomputes with compute(false) so the stored values are the computed ones, and saves only if
    // that succeeds.
    if (compute(false))
        save();
}

} // namespace bank
