/*
 * Builds the incidental-billboard supplementary assessment window by handing ReassessmentWindow
 * its object name, title, incidental medium and the Supplementary history kind.
 */
#include "advertisement/TFormpenetapankhususreklameInsidentil.h"

TFormpenetapankhususreklameInsidentil::TFormpenetapankhususreklameInsidentil(QWidget *parent)
    : ReassessmentWindow({"FormpenetapankhususreklameInsidentil",
                          QStringLiteral("Form Penetapan SKPD Susulan Reklame Insidentil"),
                          advertisement::Medium::Incidental, false, QString(), true},
                         advertisement::BillboardHistory::Supplementary, parent)
{}
