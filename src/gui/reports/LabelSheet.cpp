#include "gui/reports/LabelSheet.h"

#include <QCoreApplication>

namespace lw::reports {

namespace {

constexpr qreal MmPerInch = 25.4;

// A sheet whose labels touch each other and fill its width, centred from top to bottom.
LabelSheet a4Sheet(const char *name, int columns, int rows, QSizeF label)
{
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QPointF first((paper.width() - columns * label.width()) / 2, (paper.height() - rows * label.height()) / 2);
    return {name, QPageSize(QPageSize::A4), columns, rows, label, first, label};
}

} // namespace

QRectF LabelSheet::labelRect(int slot) const
{
    const int row = slot / columns;
    const int column = slot % columns;
    return {firstLabel + QPointF(column * pitch.width(), row * pitch.height()), label};
}

const std::vector<LabelSheet> &labelSheets()
{
    static const std::vector<LabelSheet> sheets{
        a4Sheet(QT_TRANSLATE_NOOP("lw::Reports", "A4, 3 × 8 labels of 70 × 37 mm"), 3, 8, QSizeF(70, 37)),
        a4Sheet(QT_TRANSLATE_NOOP("lw::Reports", "A4, 3 × 7 labels of 70 × 42.3 mm"), 3, 7, QSizeF(70, 42.3)),
        // Half an inch at the top and bottom, 3/16 inch at the sides, 1/8 inch between the columns.
        {QT_TRANSLATE_NOOP("lw::Reports", "US Letter, 3 × 10 labels of 2.625 × 1 in"), QPageSize(QPageSize::Letter), 3, 10,
         QSizeF(2.625 * MmPerInch, 1 * MmPerInch), QPointF(0.1875 * MmPerInch, 0.5 * MmPerInch),
         QSizeF(2.75 * MmPerInch, 1 * MmPerInch)},
        // A label printer's page is one label.
        {QT_TRANSLATE_NOOP("lw::Reports", "Roll of 62 × 29 mm labels"),
         QPageSize(QSizeF(62, 29), QPageSize::Millimeter, QStringLiteral("62 x 29 mm"), QPageSize::ExactMatch), 1, 1,
         QSizeF(62, 29), QPointF(0, 0), QSizeF(62, 29)},
    };
    return sheets;
}

} // namespace lw::reports
