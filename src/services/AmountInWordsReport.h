#pragma once

#include "rules/Money.h"

// The amount-in-words dataset of the report host: ZQvreport2 reopened on one
// row whose column "terbilang" holds the words of the amount (AmountInWords,
// whole rupiah), which templates print as [frxDBvDataset2."terbilang"]. A
// window that prints one document per row calls it from ZQreport's
// currentRowChanged with that row's amount. Nothing happens without a main window.
void ShowAmountInWords(const Money &amount);
