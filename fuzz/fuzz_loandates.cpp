// Reads any text as a typed date, in several locales and on any day. Besides not failing: the
// date test passes exactly blanks and readable dates, a date read comes back the same from the
// short format the window writes, and a due date is the date read plus the loan period.
#include "library/LoanDates.h"
#include "store/StoredDates.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

const std::array<QLocale, 8> &locales()
{
    static const std::array<QLocale, 8> all = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),       QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Japanese, QLocale::Japan),       QLocale(QLocale::Hungarian, QLocale::Hungary),
        QLocale(QLocale::Dutch, QLocale::Netherlands),    QLocale::c(),
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Four bytes choose the locale, the day it is and the loan period; the rest is the typed text.
    if (size < 4)
        return 0;
    const QLocale &locale = locales()[data[0] % locales().size()];
    const QDate today = QDate(2026, 12, 20).addDays((data[1] << 8 | data[2]) - 32768);
    const int loanDays = int(qint8(data[3])) * 300;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));

    const std::optional<QDate> read = lw::loans::readDate(text, locale, today);
    require(!read || read->isValid());
    require(lw::loans::passesDateTest(text, locale, today) == (text.trimmed().isEmpty() || read.has_value()));
    if (read && read->year() >= 1 && read->year() <= 9999) {
        const QString written = lw::loans::shortDate(*read, locale);
        require(lw::loans::readDate(written, locale, today) == read);
        // What the box stores reads back as the same day, and so does a due date that far out.
        require(lw::loans::storedDate(text, locale, today) == QVariant(lw::store::isoDate(*read)));
        const QDate due = read->addDays(loanDays);
        require(due.year() < 1 || due.year() > 9999 || lw::store::isoDateOf(lw::store::isoDate(due)) == due);
    }
    const lw::store::StoredDateReading stored = lw::store::readStoredDate(text, locale, today);
    require(stored.kind != lw::store::StoredDateReading::Kind::Read || stored.date.isValid());
    lw::loans::loanPeriodDays(text);
    return 0;
}
