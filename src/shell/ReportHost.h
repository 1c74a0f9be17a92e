#pragma once

#include <QString>

// Prints a template of the data folder ("template/" + file name) from the main
// window's report datasets, through the preview.
void PrintTemplate(const QString &templateFileName);
