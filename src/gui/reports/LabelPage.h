#pragma once

#include "gui/reports/Code128.h"
#include "gui/reports/LabelSheet.h"

#include <QStringList>

#include <vector>

class QPainter;

namespace lw::reports {

// One label as it is printed: its place on the sheet, its lines of text from the top (each
// shortened with an ellipsis where it does not fit) and its barcode, with the code in plain
// text under it.
struct PrintedLabel {
    int slot = 0;
    QStringList lines;
    Code128 barcode;
};

// The labels of one page of a sheet; the places not named stay blank.
struct LabelPage {
    const LabelSheet *sheet = nullptr;
    std::vector<PrintedLabel> labels;
};

// Draws the page on a painter whose origin is the paper's top left corner, at the given
// number of device pixels to a millimetre.
void drawLabelPage(QPainter &painter, const LabelPage &page, qreal pixelsPerMm);

} // namespace lw::reports
