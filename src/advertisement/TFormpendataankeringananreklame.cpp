/*
 * Opens the re-assessment window as a relief of a permanent billboard's tax.
 */
#include "advertisement/TFormpendataankeringananreklame.h"

TFormpendataankeringananreklame::TFormpendataankeringananreklame(QWidget *parent)
    : ReassessmentWindow({"Formpendataankeringananreklame", QStringLiteral("Form Pendataan Keringanan Reklame"),
                          advertisement::Medium::Permanent, false, QString(), true},
                         advertisement::BillboardHistory::Relief, parent)
{}
