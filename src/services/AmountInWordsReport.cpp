/*
 * Rebuilds the report host's ZQvreport2 dataset as a single row holding the amount in words.
 */
#include "services/AmountInWordsReport.h"

#include "platform/db/Query.h"
#include "rules/AmountInWords.h"
#include "services/HeaderRow.h"
#include "services/ShellHost.h"

void ShowAmountInWords(const Money &amount)
{
    ShellHost *main = ShellHost::instance();
    if (!main || !main->ZQvreport2)
        return;
    platform::db::Query *words = main->ZQvreport2;
    // The dataset is closed first so that the new statement is in place before it reopens.
    words->close();
    HeaderRow({QStringLiteral("terbilang")}, {AmountInWords(amount)}).applyTo(*words);
    words->open();
}
