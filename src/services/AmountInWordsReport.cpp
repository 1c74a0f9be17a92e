#include "services/AmountInWordsReport.h"

#include "platform/db/Query.h"
#include "rules/AmountInWords.h"
#include "services/ShellHost.h"

void ShowAmountInWords(const Money &amount)
{
    ShellHost *main = ShellHost::instance();
    if (!main || !main->ZQvreport2)
        return;
    platform::db::Query *words = main->ZQvreport2;
    words->setSql(QStringLiteral("SELECT CAST(:words AS TEXT) AS \"terbilang\" FROM \"dual\""));
    words->bind(QStringLiteral("words"), AmountInWords(amount));
    words->open();
}
