/*
 * Has libzint encode a text as Code 128 and turns the vector drawing it returns into whole-module
 * bar positions. All the work happens in the constructor, which either fills the bars and the
 * width or throws.
 */
#include "gui/reports/Code128.h"

#include <QCoreApplication>

#include <zint.h>

#include <cmath>
#include <memory>
#include <new>
#include <stdexcept>

namespace lw::reports {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

std::runtime_error cannotEncode(const QString &code, const char *reason)
{
    return std::runtime_error(QCoreApplication::translate("lw::Reports", "The code \"%1\" cannot be printed as a Code 128 barcode (%2).")
                                  .arg(code, QString::fromUtf8(reason))
                                  .toStdString());
}

} // namespace

Code128::Code128(const QString &code)
    : code_(code)
{
    const Symbol symbol(ZBarcode_Create());
    if (!symbol)
        throw std::bad_alloc();
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0; // the label prints the code in its own font
    symbol->whitespace_width = 0;
    symbol->border_width = 0;
    const QByteArray text = code.toUtf8();
    // Results below ZINT_ERROR are warnings and still give a symbol. The error text is copied into
    // the exception before the symbol is freed.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(text.constData()), int(text.size())) >= ZINT_ERROR)
        throw cannotEncode(code, symbol->errtxt);
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector || symbol->width <= 0)
        throw cannotEncode(code, symbol->errtxt);

    // The vector output measures in units of its own; the symbol is `width` modules across it.
    modules_ = symbol->width;
    // With a drawing 202 wide for 101 modules the unit is 2, so a rectangle at 4 that is 6 wide
    // becomes start 2, width 3. Rounding absorbs floating-point error.
    const double unit = double(symbol->vector->width) / modules_;
    for (const zint_vector_rect *rect = symbol->vector->rectangles; rect; rect = rect->next)
        bars_.push_back({int(std::lround(rect->x / unit)), int(std::lround(rect->width / unit))});
}

} // namespace lw::reports
