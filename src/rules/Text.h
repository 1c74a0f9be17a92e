#pragma once

#include <QString>

// Left-fills the text with "0" up to the width; never cuts.
QString PadZero(const QString &text, int width);
