/*
 * Opens the re-assessment window as a relief of an incidental billboard's tax, titled as
 * incidental billboard data entry.
 */
#include "advertisement/TFormpendataankeringananreklameInsidentil.h"

TFormpendataankeringananreklameInsidentil::TFormpendataankeringananreklameInsidentil(QWidget *parent)
    : ReassessmentWindow({"FormpendataankeringananreklameInsidentil",
                          QStringLiteral("Form Pendataan Reklame Insidentil"), advertisement::Medium::Incidental, false,
                          QString(), true},
                         advertisement::BillboardHistory::Relief, parent)
{}
