#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Left-fills the text with "0" up to the width; never cuts.
QString PadZero(const QString &text, int width);

// True when every character is one of 0 to 9 (an empty text too): no sign,
// no point, no digit of another script.
bool OnlyDigits(QStringView text);

// The first character of the text that no text field takes: a control
// character (BEL, TAB, ESC, DEL, the C1 controls, the line and paragraph
// separators; a line break too unless the field has several lines) or a mark
// that changes the direction of writing (U+200E, U+200F, U+061C, U+202A to
// U+202E, U+2066 to U+2069). Such characters are invisible or turn the text
// around on screen and on paper, so a name or an address that holds one reads
// differently from what is stored. Nothing when every character may stand.
std::optional<char16_t> ForbiddenCharacter(QStringView text, bool lineBreaks = false);
// The character's code as a clerk can report it: "U+0007".
QString CharacterCode(char16_t c);
