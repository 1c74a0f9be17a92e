#pragma once

#include "Dataset.h"
#include "Document.h"
#include "Progress.h"

#include <optional>

namespace platform::report {

// Prepares the pages of a template from the datasets:
// - the page header at the top of every page, then the report title on the
//   first page and the column header on every page;
// - the master data band once per row of its dataset (the row is made the
//   dataset's current row first), with the group headers and footers around
//   the rows of each group;
// - the summary after the last row and the page footer at the bottom of every page.
// A band that does not fit on the page moves to the next page. Throws
// ReportError when the template reads a dataset or field that is not there.
Document render(const std::shared_ptr<const Template> &layout, const DataContext &data);
// The same, telling `progress` the rows done; nothing when it asked to stop.
std::optional<Document> render(const std::shared_ptr<const Template> &layout, const DataContext &data,
                               const Progress &progress);

} // namespace platform::report
