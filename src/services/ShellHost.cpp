/*
 * Keeps one static pointer to the ShellHost constructed last. A destroyed host clears it only
 * while it is still the current one.
 */
#include "services/ShellHost.h"

namespace {
ShellHost *&current()
{
    static ShellHost *host = nullptr;
    return host;
}
} // namespace

ShellHost *ShellHost::instance() { return current(); }

ShellHost::ShellHost() { current() = this; }

ShellHost::~ShellHost()
{
    if (current() == this)
        current() = nullptr;
}
