#pragma once

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace lw::reports {

// A sheet of self-adhesive labels as the stationers sell it, or a roll for a label printer: the
// paper, and where each label lies on it. Lengths in millimetres from the paper's top left.
struct LabelSheet {
    const char *name; // translated when shown
    QPageSize paper;
    int columns = 1;
    int rows = 1;
    QSizeF label;
    QPointF firstLabel; // the top left corner of the first label
    QSizeF pitch;       // from one label's top left corner to its neighbour's, across and down

    int labelsPerSheet() const { return columns * rows; }
    // The place of a label: 0 is the top left, then along the row, row by row.
    QRectF labelRect(int slot) const;
};

// The sheets the labels window offers, in its order.
const std::vector<LabelSheet> &labelSheets();

} // namespace lw::reports
