#pragma once

#include "platform/ui/Application.h"

// The program's application object: the standard error box of the platform,
// with the program's name, organisation, icon and Indonesian locale. The program and
// every test program create it, so both run under the same identity.
class Program : public platform::ui::Application {
public:
    Program(int &argc, char **argv);
};
