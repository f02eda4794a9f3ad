#pragma once

#include <QString>

#include <vector>

namespace lw::reports {

// A Code 128 symbol made by libzint, kept as its bars. libzint's symbol lives only while the
// constructor reads it, freed on every way out; the rest of the program sees bars and modules
// only: no zint type, error number or buffer leaves this class. A symbol of libzint holds some
// 30 KB of buffers, so a sheet's labels keep only their bars.
class Code128 {
public:
    // One black bar: where it starts and how wide it is, in modules (the narrowest bar's width).
    struct Bar {
        int start = 0;
        int width = 0;
    };

    // Throws std::runtime_error with a sentence naming the code when libzint cannot encode it
    // (Code 128 carries Latin-1 characters only).
    explicit Code128(const QString &code);

    const QString &code() const { return code_; }
    // The symbol's width from its first bar to its last, without the quiet zones around it.
    int modules() const { return modules_; }
    const std::vector<Bar> &bars() const { return bars_; }

    // The blank a reader needs on either side of the symbol, in modules.
    static constexpr int QuietZone = 10;

private:
    QString code_;
    int modules_ = 0;
    std::vector<Bar> bars_;
};

} // namespace lw::reports
