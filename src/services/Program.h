#pragma once

#include "platform/ui/Application.h"

#include <QTranslator>

// The program's application object: the standard error box of the platform,
// with the program's name, organisation, icon and Indonesian locale, and the
// Indonesian texts of what Qt draws itself (translations/qt_id.ts: the buttons
// of the boxes, the context menus of the fields, a working window's system
// menu, the file and print dialogs), since Qt ships none; numbers written by C
// code take a decimal point under any desktop locale. The program and every
// test program create it, so both run under the same identity.
class Program : public platform::ui::Application {
public:
    Program(int &argc, char **argv);

private:
    QTranslator m_qtTexts;
};
