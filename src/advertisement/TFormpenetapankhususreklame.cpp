/*
 * Opens the re-assessment window as a supplementary assessment of a permanent billboard, printed
 * with its letter.
 */
#include "advertisement/TFormpenetapankhususreklame.h"

TFormpenetapankhususreklame::TFormpenetapankhususreklame(QWidget *parent)
    : ReassessmentWindow({"Formpenetapankhususreklame", QStringLiteral("Form Penetapan SKPD Susulan Reklame Tetap"),
                          advertisement::Medium::Permanent, false, QString(), true},
                         advertisement::BillboardHistory::Supplementary, parent)
{}
