#include "gui/reports/LabelPage.h"

#include "gui/reports/ReportPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lw::reports {

namespace {

// Room left blank inside each label's edges, for the printer's margin at the paper's edge and
// for a label cut slightly off its place.
constexpr qreal SideMm = 3.5;
constexpr qreal EndMm = 2.0;
// A line of text takes an eighth of the label's height, within these bounds.
constexpr qreal SmallestLineMm = 2.2;
constexpr qreal LargestLineMm = 3.5;
// Bars taller than this add nothing for a scanner.
constexpr qreal TallestBarsMm = 15.0;
// Wider modules would only make the symbol longer than a scanner's window.
constexpr qreal WidestModuleMm = 0.5;

class LabelDrawing {
public:
    LabelDrawing(QPainter &painter, qreal pixelsPerMm, const QRectF &labelMm)
        : painter_(painter), pixelsPerMm_(pixelsPerMm),
          inside_(pixels(labelMm.adjusted(SideMm, EndMm, -SideMm, -EndMm)))
    {
        lineHeight_ = std::clamp(labelMm.height() / 8, SmallestLineMm, LargestLineMm) * pixelsPerMm_;
        font_ = QFont(QStringLiteral("Sans Serif"));
        font_.setStyleHint(QFont::SansSerif);
        font_.setPixelSize(std::max(1, int(lineHeight_ * 0.8)));
        top_ = inside_.top();
    }

    void drawLine(const QString &text, bool bold)
    {
        QFont font = font_;
        font.setBold(bold);
        drawText(text, font, Qt::AlignLeft);
    }

    void drawBarcode(const Code128 &barcode)
    {
        // The code in plain text takes the last line under the bars.
        const qreal height = std::min(inside_.bottom() - top_ - lineHeight_, TallestBarsMm * pixelsPerMm_);
        // Whole device pixels a module, so every bar of one width is drawn equally wide.
        const int quietModules = 2 * Code128::QuietZone;
        const qreal widest = std::min(inside_.width() / (barcode.modules() + quietModules), WidestModuleMm * pixelsPerMm_);
        const qreal module = std::max(1.0, std::floor(widest));
        const qreal left = inside_.left() + (inside_.width() - module * barcode.modules()) / 2;
        if (height > 0) {
            for (const Code128::Bar &bar : barcode.bars())
                painter_.fillRect(QRectF(left + bar.start * module, top_, bar.width * module, height), Qt::black);
            top_ += height;
        }
        drawText(barcode.code(), font_, Qt::AlignHCenter);
    }

private:
    QRectF pixels(const QRectF &mm) const
    {
        return {mm.topLeft() * pixelsPerMm_, mm.size() * pixelsPerMm_};
    }

    void drawText(const QString &text, const QFont &font, Qt::Alignment alignment)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        const QString fitted = metrics.elidedText(text, Qt::ElideRight, inside_.width());
        painter_.drawText(QRectF(inside_.left(), top_, inside_.width(), lineHeight_), int(alignment | Qt::AlignVCenter), fitted);
        top_ += lineHeight_;
    }

    QPainter &painter_;
    qreal pixelsPerMm_;
    QRectF inside_;
    qreal lineHeight_ = 0;
    QFont font_;
    qreal top_ = 0;
};

} // namespace

void drawLabelPage(QPainter &painter, const LabelPage &page, qreal pixelsPerMm)
{
    painter.save();
    painter.setPen(Qt::black);
    for (const PrintedLabel &label : page.labels) {
        LabelDrawing drawing(painter, pixelsPerMm, page.sheet->labelRect(label.slot));
        for (int line = 0; line < label.lines.size(); ++line)
            drawing.drawLine(label.lines.at(line), line == 0);
        drawing.drawBarcode(label.barcode);
    }
    painter.restore();
}

void ReportPrinter::printLabelPage(const LabelPage &page)
{
    for (const PrintedLabel &label : page.labels)
        printLine(QStringLiteral("[%1] %2 | %3").arg(label.slot + 1).arg(label.lines.join(QStringLiteral(" | ")), label.barcode.code()));
}

} // namespace lw::reports
