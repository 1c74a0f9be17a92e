#pragma once

#include "platform/ui/WorkWindow.h"

#include <functional>

// How a menu entry (or another window) opens a window: close the others, use
// the open window of that Name or create one, write its argument controls,
// bring it to the front. `name` is the Name the entry passes; when it differs
// from the created window's Name the entry always starts the window anew.
platform::ui::WorkWindow *OpenChildWindow(const QString &name,
                                          const std::function<platform::ui::WorkWindow *()> &create,
                                          const std::function<void(platform::ui::WorkWindow *)> &writeArguments = {},
                                          bool closeOthers = true);
