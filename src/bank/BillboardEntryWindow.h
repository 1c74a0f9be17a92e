#pragma once

#include "bank/BillboardWindow.h"
#include "platform/ui/FormBinder.h"

namespace bank {

// The guarantee and asset-rent entry windows: after Proses a row is open for
// editing (a new one or a change the clerk confirmed), "Hitung" (`cxButton1`)
// computes its amounts and "&Simpan" (enabled only then) stores it; the
// fields are bound with a FormBinder. Both refuse with "Data Sedang Tidak
// Dalam Posisi Edit/Insert..." when no row is open for editing.
class BillboardEntryWindow : public BillboardWindow {
    Q_OBJECT
public:
    BillboardEntryWindow(const QString &name, const QString &caption, const QString &groupTitle,
                         const QString &printCaption, const QString &computeCaption);

    void hitung();
    void simpan() final;

protected:
    // Computes the amounts from what is shown and shows them; false when a
    // value is refused (the message was shown) or the clerk did not confirm
    // (`asking`: Hitung may ask, a save does not).
    virtual bool compute(bool asking) = 0;
    // Stores the row; the amounts were computed from what is shown.
    virtual void save() = 0;

    bool editing() const { return m_editing; }
    void setEditing(bool editing);

    platform::ui::FormBinder m_binder;
    QPushButton *cxButton1;

private:
    bool m_editing = false;
};

} // namespace bank
