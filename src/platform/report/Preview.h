#pragma once

#include "Document.h"

#include <functional>

namespace platform::report {

// The preview of a prepared report: modal, with printing, saving as PDF and
// exporting to Excel. A test installs an interceptor that receives the
// document instead of the dialog being shown.
class Preview {
public:
    static void show(const Document &doc);

    using Interceptor = std::function<void(const Document &)>;
    // An empty interceptor restores the real dialog.
    // Returns the interceptor it replaces.
    static Interceptor setInterceptor(Interceptor interceptor);
};

} // namespace platform::report
